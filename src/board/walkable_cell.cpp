/*
 * Keeps a cell's terrain flags, its look and the generator's lists of rivers and roads in step.
 * Setters raise a flag and choose a picture with the cosmetic dice, and some read what earlier
 * setters left, so the order of calls matters: ground before hill, hill before forest, water
 * before road. Mines, smoke and craters are laid over the terrain, and the cover and save methods
 * read the resulting state.
 */
#include "board/walkable_cell.h"

#include "board/map_generator.h"
#include "board/record.h"

namespace {

void EraseOnce(std::vector<WalkableCell*>& list, const WalkableCell* cell) {
    // A cell that is not listed changes nothing, so ResetValues can call this for cells without a
    // road.
    if (const auto found = std::ranges::find(list, cell); found != list.end()) list.erase(found);
}

}  // namespace

// The look is declared after the other fields, so they already hold their values when CellLook
// receives a reference to this cell.
WalkableCell::WalkableCell(SceneObject& object, MapGenerator& generator, HexPoint point, int index)
    : Component(object), generator(generator), myPoint(point), numberInGrid(index), look(object.Add<CellLook>(*this)) {}

void WalkableCell::SetGround(GroundKind kind) {
    // The kind is stored even when ShowGround refuses to draw it.
    typeOfGroundTerrain = kind;
    ShowGround(kind);
}

// A kind that no ground is drawn for, which only a hand-made map file holds, leaves the ground as it is.
void WalkableCell::ShowGround(GroundKind kind) {
    if (kind < GroundKind::Grassland || kind > GroundKind::Fallout) return;
    look.groundKind = kind;
    look.ground = generator.cosmeticDice.RandomItem(generator.sprites.Of(kind).tops);
}

void WalkableCell::SetHill(int value) {
    usefullValue = value;
    hasHill = true;
    // The picture follows the ground that is drawn, so the ground has to be chosen before the
    // hill.
    look.groundHill = {generator.sprites.Of(look.groundKind).hill, true};
}

void WalkableCell::SetMountain() {
    isMountain = true;
    look.groundHill = {generator.cosmeticDice.RandomItem(generator.sprites.mountainSprites), true};
}

void WalkableCell::SetForest(int value) {
    // Hill and forest share this field, so on a wooded hill the later call's value stays.
    usefullValue = value;
    hasForest = true;
    // Trees sit at 37 instead of 20 on a hill, which works only if SetHill ran first.
    look.groundVegetation = {
        generator.cosmeticDice.RandomItem(generator.sprites.forestSprites), true, {0, hasHill ? 37.f : 20.f}};
}

void WalkableCell::SetWater() {
    hasRiver = true;
    look.groundWater = &generator.builder.RandomWater();
    SetGroundDeformation(false);
    generator.listOfRivers.push_back(this);
    if (!generator.grid.IsOnRim(myPoint)) return;
    IsRiverEnd = true;
    generator.listOfRiverEnds.push_back(this);
}

void WalkableCell::SetRoad() {
    hasRoad = true;
    // A bridge appears only when the water is already there.
    if (hasRiver) hasBridge = true;
    SetGroundDeformation(false);
    generator.listOfRoads.push_back(this);
    if (!generator.grid.IsOnRim(myPoint)) return;
    IsRoadEnd = true;
    generator.listOfRoadsEnds.push_back(this);
}

void WalkableCell::SetWall(WallSide side) {
    // A negative side turns into a huge size_t, so this one comparison rejects both ends of the
    // range.
    if (static_cast<size_t>(side) < hasWall.size()) hasWall[static_cast<size_t>(side)] = true;
}

bool WalkableCell::HasTerranWallFromDirection(WallSide side) const {
    return static_cast<size_t>(side) < hasWall.size() && hasWall[static_cast<size_t>(side)];
}

void WalkableCell::RollGroundDeformation() {
    Dice& dice = generator.cosmeticDice;
    look.groundDeformation = {dice.RandomItem(generator.sprites.deformationSprites), dice.Range(0, 4) == 0};
}

void WalkableCell::ResetValues() {
    hasSmokescreen = isMountain = hasHill = hasForest = hasRoad = IsRoadEnd = false;
    hasMud = hasRiver = IsRiverEnd = hasBridge = hasMine = false;
    hasWall = {};
    terrainType = usefullValue = 0;
    IsPartOfMap = true;
    look.ClearFeatures();
    EraseOnce(generator.listOfRoads, this);
    EraseOnce(generator.listOfRoadsEnds, this);

    // The editor's ground brush shows through where its kind is the higher one; a kind without ground counts as none.
    const auto drawn = [](GroundKind kind) { return kind > GroundKind::Fallout ? GroundKind::None : kind; };
    // Only the look takes the higher kind; typeOfGroundTerrain keeps its value. A Grassland cell
    // under a Fallout brush is drawn as Fallout and still stored as Grassland.
    ShowGround(std::max(drawn(generator.typeOfTerrainSelectedToBeGenerated), drawn(typeOfGroundTerrain)));
    RollGroundDeformation();
}

void WalkableCell::RemoveTile() {
    ResetValues();
    // This has to follow ResetValues, which sets the flag to true.
    IsPartOfMap = false;
}

void WalkableCell::SetMine(const std::string& id_unit, int belongTo) {
    WhoPutTheMine_ID = id_unit;
    WhoPutTheMine_BelongToPlayer = belongTo;
    hasMine = true;
    look.ShowMine(true);
}

void WalkableCell::SetMineOut() {
    hasMine = false;
    WhoPutTheMine_ID.clear();
    look.ShowMine(false);
}

void WalkableCell::SetSmokescreen() {
    hasSmokescreen = true;
    smokeScreenTime = 3;
    look.smokescreen.SetShown(true);
    look.smokescreen.SetLooping(true);
}

void WalkableCell::RefreshTile() {
    if (!hasSmokescreen && smokeScreenTime < 1) return;
    // A fresh screen counts 3, 2, 1, 0 and ends on the third call. Raising the time to at least 1
    // lets a screen whose time is already 0 end on the next call without going negative.
    smokeScreenTime = std::max(smokeScreenTime, 1) - 1;
    if (smokeScreenTime > 0) return;
    hasSmokescreen = false;
    look.smokescreen.SetLooping(false);
}

void WalkableCell::SetExplosionCrater() {
    // Water takes no crater and is not counted. Once all the slots are used the count still rises,
    // but nothing more is drawn.
    if (hasRiver || ++numberOfHoles > static_cast<int>(look.holes.size())) return;
    Dice& dice = generator.cosmeticDice;
    look.holes[numberOfHoles - 1] = {dice.RandomItem(generator.sprites.holesSprites), true,
                                     kTopFace + Vec2{dice.Range(-22.5f, 22.5f), dice.Range(-22.5f, 22.5f)},
                                     dice.Range(0, 2) == 0};
}

int WalkableCell::GetCoverFromTile() const {
    const Locations& locations = generator.locations;
    const int cities = locations.HasTerranCity(myPoint) + locations.HasBugCity(myPoint);
    // The location is looked up only when a city is here, because the result is dereferenced at
    // once. A city gives 2 while its state is below 3, otherwise 1.
    const int perCity = cities > 0 && locations.GetLocationWithPoint(myPoint)->locationState < 3 ? 2 : 1;
    // The flags add up as 0 or 1: a forest with a base gives 1 + 3 = 4, and a forest with a city
    // in state 0 gives 1 + 2 = 3.
    return hasForest + 3 * (locations.HasTerranBase(myPoint) + locations.HasBugBase(myPoint)) + cities * perCity;
}

std::string WalkableCell::GetObjectInSaveFormat() const {
    // The order of the fields is the format of the record, so a reader has to take them in the
    // same order.
    return JoinRecord(IsPartOfMap, hasRiver, IsRiverEnd, hasHill, hasForest, hasBridge, hasRoad, IsRoadEnd, isMountain,
                      hasMud, terrainType, usefullValue, typeOfGroundTerrain, hasWall[0], hasWall[1], hasWall[2],
                      hasWall[3], hasWall[4], hasWall[5], hasMine, WhoPutTheMine_ID, WhoPutTheMine_BelongToPlayer,
                      hasSmokescreen, smokeScreenTime, hasPlagueArea, plagueTime);
}
