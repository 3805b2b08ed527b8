/*
 * Builds the hexagon of cells over several frames and takes it down again. BuildGrid clears the
 * old board and starts a routine that creates the cells, waits a frame, gives them order and
 * ground, applies any records, waits once more and then sets canChangeMap. All state but the water
 * list belongs to the generator, so DeleteGrid has to empty each list there that points into the
 * board.
 */
#include "board/board_builder.h"

#include "board/map_generator.h"
#include "board/water_script.h"

namespace {
// Wide enough that the offsets CellLook adds for features, at most 9, never reach the next row's
// orders.
constexpr int kRowOrderStep = 50;
constexpr size_t kWaterRhythms = 12;
}  // namespace

void BoardBuilder::BuildGrid(int gridSize, std::optional<MapRecords> records) {
    DeleteGrid();
    // Must follow DeleteGrid, which sets it to true.
    generator.canChangeMap = false;
    // On the generator's own object: stopping a match must not stop a build.
    generator.object.StartRoutine(BuildGridRoutine(gridSize, std::move(records)), "BuildGridRoutine");
}

// The arguments are taken by value because the coroutine still needs them after BuildGrid has
// returned.
FrameRoutine BoardBuilder::BuildGridRoutine(int gridSize, std::optional<MapRecords> records) {
    CreateCells(gridSize);
    co_await NextFrame();

    // Gives every cell a ground, so it has to run before the records are applied, not after.
    SetLayerOrder();
    if (records) generator.mapFile.Apply(*records);
    generator.startPositions.RefreshPlayerCount();
    co_await NextFrame();

    generator.canChangeMap = true;
}

void BoardBuilder::CreateCells(int gridSize) {
    generator.mapWidth = gridSize;
    generator.grid = HexGrid(gridSize);
    for (const HexPoint point : generator.grid.Points()) {
        const int index = generator.grid.IndexOf(point);
        SceneObject& object = generator.root->AddChild(std::to_string(index));
        object.SetLocalPosition(generator.map[point]);
        generator.cells.push_back(&object.Add<WalkableCell>(generator, point, index));
    }
    generator.units.ResetIndex();
    generator.locations.ResetIndex();
    generator.sight.ResetIndex();
}

void BoardBuilder::SetLayerOrder() {
    const int side = generator.mapWidth;
    for (WalkableCell* cell : generator.cells) {
        // Row 0 has the lowest y and the highest order. With side 20, y = -19 gives order 400 and
        // y = 19 gives row 38 and order -1500, so nearer rows cover those behind.
        const int row = cell->myPoint.y + side - 1;
        cell->SetLayerOrder(20 * side - kRowOrderStep * row);
        // None is -1, so with no terrain selected the cells become grassland.
        cell->SetGround(std::max(generator.typeOfTerrainSelectedToBeGenerated, GroundKind::Grassland));
        cell->look.groundMirrored = generator.cosmeticDice.Range(0, 2) == 0;
        cell->look.grid = generator.options.showGrids;
        cell->RollGroundDeformation();
        if (generator.grid.IsOnRim(cell->myPoint)) generator.allEndPointsLocationNumbers.push_back(cell->numberInGrid);
    }
}

void BoardBuilder::DeleteGrid() {
    // A build still waiting for its next frame would otherwise go on with cells that are destroyed
    // below.
    generator.object.StopRoutine("BuildGridRoutine");
    generator.StopMatch();
    generator.root->Destroy();
    generator.root = &generator.object.AddChild("Board");
    // A build that was cut off has left this false.
    generator.canChangeMap = true;
    generator.grid = HexGrid();
    // The water lists go too: kept, they would name cells that no longer exist.
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(generator.cells, generator.listOfUnitsCharacters, generator.listOfLocations, generator.listOfUnitSpawners,
          generator.listOfPlayerStartPos, generator.listOfRoads, generator.listOfRoadsEnds, generator.listOfRivers,
          generator.listOfRiverEnds, generator.allEndPointsLocationNumbers, waters_);
    generator.units.ResetIndex();
    generator.locations.ResetIndex();
    generator.sight.ResetIndex();
}

void BoardBuilder::SetGridOnTerrain(bool value) {
    for (WalkableCell* cell : generator.cells) cell->look.grid = value;
}

void BoardBuilder::SetAllGround() {
    for (WalkableCell* cell : generator.cells) {
        cell->ResetValues();
        cell->SetGroundAccordingToTypeOfTerrain();
    }
}

void BoardBuilder::SetAllWater() {
    for (WalkableCell* cell : generator.cells) {
        cell->ResetValues();
        generator.locations.RemoveLocationHere(cell->myPoint);
        cell->SetWater();
    }
}

// The first call after a board is made fills the pool with 12 waters, which the cells then share.
// They are children of the root, so a returned reference holds only until DeleteGrid.
const WaterScript& BoardBuilder::RandomWater() {
    const auto& sprites = generator.sprites.waterSprites;
    while (waters_.size() < kWaterRhythms) {
        // With three water sprites the start index runs 0, 1, 2, 0 and so on, four waters to each.
        auto& water = generator.root->AddChild("Water").Add<WaterScript>(sprites, waters_.size() % sprites.size());
        water.fadeTime = generator.cosmeticDice.Range(1.f, 2.2f);
        water.object.StartRoutine(water.StartWaterFading());
        waters_.push_back(&water);
    }
    return *generator.cosmeticDice.RandomItem(waters_);
}
