/*
 * Moves a whole board to and from text records, one per object. Saving asks each object for its
 * record and hands them all to the writer. Loading has two stages: BuildLoadGame reads the file
 * and passes the records to the board builder, and Apply fills fresh cells from them, tiles first,
 * then what stands on them. Fields are known by position alone, so the numbers here must agree
 * with the order in which each class writes its record.
 */
#include "board/map_file.h"

#include "board/map_generator.h"
#include "board/record.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace {

// Keeps the order of the list, which Apply relies on for the tiles.
template <class Object>
std::vector<std::string> RecordsOf(const std::vector<Object*>& objects) {
    std::vector<std::string> records;
    for (const Object* object : objects) records.push_back(object->GetObjectInSaveFormat());
    return records;
}

// Field 0 of a location, start position, unit or spawner is its cell's number. One that does not
// read as a number falls back to cell 0.
const WalkableCell& CellOf(const MapGenerator& generator, const RecordReader& record) {
    return *generator.cells[record.Int(0).value_or(0)];
}

}  // namespace

bool MapFile::BuildLoadGame(const std::string& path) {
    Log(path);
    std::optional<MapRecords> records = ReadMapRecords(generator.object.scene.platform.data, path);
    if (!records) {
        generator.sounds.Play(Sound::notAvailableSound);
        return false;
    }
    // Copied out first, because the order in which a call's arguments are initialised is not fixed
    // and the records are moved in the same call.
    const int side = records->mapWidth;
    generator.builder.BuildGrid(side, std::move(records));
    return true;
}

bool MapFile::SaveMapInFile(const std::string& saveFileName) const {
    // A board that is not yet built would be written without its tiles, and could not be loaded again.
    if (generator.cells.empty() || !generator.canChangeMap) return false;
    return WriteMapRecords(generator.object.scene.platform.data, "Maps/" + saveFileName + ".txt", Records());
}

// The values are matched to the members of MapRecords by position. The five lists have one type,
// so swapping two of them would still compile.
MapRecords MapFile::Records() const {
    return {generator.mapWidth,
            generator.startPositions.GetNumberOfPlayerPos(),
            RecordsOf(generator.cells),
            RecordsOf(generator.listOfLocations),
            RecordsOf(generator.listOfPlayerStartPos),
            RecordsOf(generator.listOfUnitsCharacters),
            RecordsOf(generator.listOfUnitSpawners)};
}

void MapFile::Apply(const MapRecords& records) {
    // A tile is found by its cell's numberInGrid, so there must be a record for each cell, holes
    // included.
    for (WalkableCell* cell : generator.cells)
        SetTileFromTheString(*cell, records.allMapCellsSaveFormat[cell->numberInGrid]);
    for (const std::string& text : records.allLocationsSaveFormat) SetLocationObjectsFromTheString(text);
    for (const std::string& text : records.allPlayerStartPosSaveFormat) SetPlayerStartPosFromTheString(text);
    for (const std::string& text : records.allUnitsSaveFormat) SetUnitsFromTheString(text);
    for (const std::string& text : records.allSpawnersInSaveFormat) SetSpawnersFromTheString(text);
    generator.roads.SetRoadTiles();
}

void MapFile::SetTileFromTheString(WalkableCell& cell, std::string_view text) {
    // Positions in the record; the walls fill 13 to 18, ahead of the mine at 19.
    enum Field : size_t { kOnMap, kWater, kWaterEnd, kHill, kForest, kBridge, kRoad, kRoadEnd, kMountain, kMud };
    constexpr size_t kGround = 12, kWalls = 13, kMine = 19;
    const RecordReader record(text);
    record.Read(kGround, cell.typeOfGroundTerrain);
    cell.SetGroundAccordingToTypeOfTerrain();  // first, since a hill takes its look from the ground
    // Each flag lays its water or road again, so a rim cell that has both is listed twice, as when laid twice.
    if (record.Flag(kWater)) cell.SetWater();
    if (record.Flag(kWaterEnd)) {
        cell.SetWater();
        cell.IsRiverEnd = true;
    }
    if (record.Flag(kHill)) cell.SetHill(0);
    if (record.Flag(kForest)) cell.SetForest(0);
    cell.hasBridge = record.Flag(kBridge);
    if (record.Flag(kRoad)) cell.SetRoad();
    if (record.Flag(kRoadEnd)) {
        cell.SetRoad();
        cell.IsRoadEnd = true;
    }
    if (record.Flag(kMountain)) cell.SetMountain();
    // Fills fields 9, 10 and 11 in a row, ending just before the ground at 12. It comes after the
    // setters so that the stored terrain type and value replace what those left.
    record.ReadFrom(kMud, cell.hasMud, cell.terrainType, cell.usefullValue);
    for (size_t side = 0; side < cell.hasWall.size(); ++side) cell.hasWall[side] = record.Flag(kWalls + side);
    // A stored mine or smokescreen works, but is not shown.
    record.ReadFrom(kMine, cell.hasMine, cell.WhoPutTheMine_ID, cell.WhoPutTheMine_BelongToPlayer, cell.hasSmokescreen,
                    cell.smokeScreenTime, cell.hasPlagueArea, cell.plagueTime);
    if (!record.Flag(kOnMap)) cell.RemoveTile();
    // A hole loses its outline in a game; switching the grid on later outlines it too.
    cell.look.grid = generator.options.showGrids && (cell.IsPartOfMap || generator.settings.IsEditor());
}

// The fields are read first because both calls below work from them. The first sets the undamaged
// picture, the second puts the damaged one over it: a Terran city of variant 1 and state 2 ends
// with terranCities[1][2]. The owner's colour is not set here but by SetLocationsColoursToPlayers
// when the match begins.
void MapFile::SetLocationObjectsFromTheString(std::string_view text) {
    const RecordReader record(text);
    Location& location = generator.locations.Create(CellOf(generator, record));
    record.ReadFrom(1, location.locationType, location.belongToPlayer, location.usefullValue, location.locationState);
    location.SetLocationAccordingToType();
    location.UpdateLocationAccording();
}

void MapFile::SetPlayerStartPosFromTheString(std::string_view text) {
    generator.startPositions.Create(CellOf(generator, RecordReader(text)));
}

// The unit gets its cell from field 0 before it reads its own state from the same record.
void MapFile::SetUnitsFromTheString(std::string_view text) {
    const RecordReader record(text);
    UnitCharacter& unit = generator.unitPool.Create();
    unit.PlaceOn(CellOf(generator, record));
    unit.ReadRecord(record);
}

void MapFile::SetSpawnersFromTheString(std::string_view text) {
    const RecordReader record(text);
    SpawnerPoint& spawner = generator.spawners.Create(CellOf(generator, record));
    // Fields 1 to 8, in this order; the last three are the spawner's progress rather than its
    // set-up.
    record.ReadFrom(1, spawner.unit_spawn_ID, spawner.start_after_x_turns, spawner.spawn_every_x_turn,
                    spawner.spawn_limit, spawner.belongToPlayer, spawner.currentSpawnerCounter,
                    spawner.currentSpawnTimer, spawner.spawnerIsOver);
}
