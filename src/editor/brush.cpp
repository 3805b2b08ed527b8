/*
 * Turns a click on a cell into changes of the board, all made through the shared generator. Apply
 * first takes away a location that the tool would replace, then edits the cell, the spawners or
 * the start positions, and lays the roads anew at the end. AddUnit and RemoveUnit work on the unit
 * pool instead and leave the ground as it is.
 */
#include "editor/brush.h"

#include "board/map_generator.h"
#include "editor/owner_looks.h"

void Brush::Apply(Tool tool, HexPoint point) {
    WalkableCell& cell = generator.Cell(point);
    Locations& locations = generator.locations;
    StartPositions& starts = generator.startPositions;
    // The range follows the order of the enum, so a tool inserted between Hill and MineralDeposit
    // would remove the location too. Road is excepted and leaves it standing.
    const bool replacesLocation = tool == Tool::RemoveCell || tool == Tool::Erase ||
                                  (tool >= Tool::Hill && tool <= Tool::MineralDeposit && tool != Tool::Road);
    if (replacesLocation) locations.RemoveLocationHere(point);

    switch (tool) {
        // Returns before the roads are laid again, so this tool changes nothing.
        case Tool::Select: return;
        case Tool::AddCell: cell.AddTile(); break;
        case Tool::RemoveCell:
            cell.RemoveTile();
            generator.spawners.RemoveSpawnerHere(point);
            starts.RemovePlayerStartPosHere(point);
            break;
        case Tool::AllGround: generator.builder.SetAllGround(); break;
        case Tool::AllWater: generator.builder.SetAllWater(); break;
        case Tool::Erase:
            cell.ResetValues();
            generator.spawners.RemoveSpawnerHere(point);
            break;
        case Tool::Grassland: cell.SetGrassland(); break;
        case Tool::Desert: cell.SetDesert(); break;
        case Tool::Fallout: cell.SetFallout(); break;
        case Tool::Hill: Cleared(point).SetHill(0); break;
        case Tool::Forest: cell.SetForest(0); break;  // not cleared, so that it may stand on a hill
        case Tool::Mountain: Cleared(point).SetMountain(); break;
        case Tool::Water: Cleared(point).SetWater(); break;
        case Tool::Road: cell.SetRoad(); break;
        case Tool::TerranBase: locations.AddTerranBase(point); break;
        case Tool::TerranCity: locations.AddTerranCity(point); break;
        case Tool::BugBase: locations.AddBugBase(point); break;
        case Tool::BugCity: locations.AddBugCity(point); break;
        case Tool::MineralDeposit: locations.AddMineralDeposit(point); break;
        case Tool::Spawner:
            // Removed first, so that a second click on the cell replaces its spawner instead of
            // stacking another.
            generator.spawners.RemoveSpawnerHere(point);
            generator.spawners.AddUnitSpawner(point);
            break;
        case Tool::StartPosition:
            // With kMaxPlayers positions set, or on a cell that is already one, the click adds
            // nothing.
            if (starts.GetNumberOfPlayerPos() < kMaxPlayers && !starts.HasPlayerStartWithPoint(point))
                starts.AddPlayerStatPos(point);
            break;
        case Tool::RemoveStartPosition: starts.RemovePlayerStartPosHere(point); break;
        case Tool::RemoveUnit: RemoveUnit(point); break;
        case Tool::WallNorthWest: cell.SetWall(WallSide::NorthWest); break;
        case Tool::WallNorthEast: cell.SetWall(WallSide::NorthEast); break;
        case Tool::WallEast: cell.SetWall(WallSide::East); break;
        case Tool::WallSouthEast: cell.SetWall(WallSide::SouthEast); break;
        case Tool::WallSouthWest: cell.SetWall(WallSide::SouthWest); break;
        case Tool::WallWest: cell.SetWall(WallSide::West); break;
    }
    generator.roads.SetRoadTiles();  // most tools can take a road away, and its neighbours must then end elsewhere
}

void Brush::AddUnit(UnitId typeOfUnit, HexPoint spawnPoint) {
    const UnitQueries& units = generator.units;
    UnitCharacter* old = nullptr;
    // Only the new unit's own layer is searched, and the search hands its find back through old.
    // An aircraft thus leaves a ground unit under it alone.
    if (IsAirUnit(typeOfUnit) ? units.HasAirUnitHere(spawnPoint, old) : units.HasGroundUnitHere(spawnPoint, old))
        generator.unitPool.Destroy(*old);

    UnitCharacter& unit = generator.unitPool.Create();
    unit.PlaceOn(generator.Cell(spawnPoint));
    unit.SetInternalID();
    unit.SetNewUnit(typeOfUnit);
    unit.SetUnitSprites(true);
    // Reads the unit's owner, rank and kind, so it comes after the type has been set.
    ShowOwner(unit);
}

void Brush::RemoveUnit(HexPoint thisPoint) {
    UnitCharacter* unit = generator.units.GetUnitAirWithPoint(thisPoint);
    // Asked only when there is no aircraft, so a cell with both needs two clicks to empty.
    if (!unit) unit = generator.units.GetUnitGroundWithPoint(thisPoint);
    if (unit) generator.unitPool.Destroy(*unit);
}

bool Brush::IsAirUnit(UnitId value) {
    const UnitType* type = FindUnitType(value);
    // An id without a known type counts as a ground unit.
    return type && type->typeOfUnit == TypeOfUnit::aircraft;
}

// Returns the board's own cell by reference, so a feature set on the result lands on the board.
WalkableCell& Brush::Cleared(HexPoint point) {
    WalkableCell& cell = generator.Cell(point);
    cell.ResetValues();
    return cell;
}
