/*
 * Checks that maps survive being read and written, and that damaged or extreme ones do no harm.
 * Most tests build a record of fields separated by semicolons, change one field or cut the record
 * short, pass it to the loader, and look at the board or at the text that is saved again. Files
 * mostly live in the fixture's data store, where a test can plant a text or limit the writes. The
 * position of a field is its meaning, so the indices used here are those of the format, counted
 * from 0.
 */
#include <climits>
#include <filesystem>

#include "board/map_text.h"
#include "board/record.h"
#include "platform/render/draw_list.h"
#include "platform/store/disk_folder.h"
#include "support/scratch_folder.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// A tank on cell 3 in which no two numbers agree, so that fields cannot change places unnoticed.
const std::string kTank =
    "3;6;2;7;11;12;13;14;15;16;17;18;19;20;True;False;21;22;23;0;24;25;26;27;28;29;30;4;31;False;ride42;32;33;False;"
    "True;1;0;tank42;False;34;True;False;True;5;True";

// Splits the record, swaps in the value at the index and joins the fields again, dropping the last
// semicolon. WithField("3;6;2", 1, "9") gives "3;9;2". An index past the end changes nothing.
std::string WithField(const std::string& record, size_t index, const std::string& value) {
    std::string result;
    size_t i = 0;
    for (const std::string_view field : Split(record, ';')) result += (i++ == index ? value : std::string(field)) + ';';
    result.pop_back();
    return result;
}

// Cuts the text where the last wanted field ends, which works because the pieces that Split gives
// point into the record itself. FirstFields("3;6;2", 2) gives "3;6". The count must lie between 1
// and the number of fields.
std::string FirstFields(const std::string& record, size_t count) {
    const std::string_view last = Split(record, ';')[count - 1];
    return {record.data(), last.data() + last.size()};
}

// Loading gives a veteran the health and the experience of its level, whatever was stored.
bool IsSameLine(std::string_view was, std::string_view is) {
    // Field 19 is the level. The key at the start of the line holds no semicolon, so it does not
    // shift the numbering. Units of level 0 and all other lines have to match exactly.
    if (!was.starts_with("\"units") || RecordReader(was).Int(19) == 0) return was == is;
    // Field 10 is the current health and field 20 the experience; blanking both leaves the
    // remaining fields to be compared.
    const auto blanked = [](std::string_view line) { return WithField(WithField(std::string(line), 10, ""), 20, ""); };
    return blanked(was) == blanked(is);
}

struct MapFormat : testing::Test, ObservedMatch {
    // Loading appends to the list, so the newest unit is the one just read. Units from earlier
    // calls stay on the board.
    UnitCharacter& ReadUnit(const std::string& record) {
        generator.mapFile.SetUnitsFromTheString(record);
        return *generator.listOfUnitsCharacters.back();
    }
};

TEST_F(MapFormat, EveryDeliveredMapIsWrittenBackAsItWasRead) {
    int maps = 0;
    for (const std::string folder : {"Maps/", "Campaign/"}) {
        for (const auto& entry : std::filesystem::directory_iterator(HEXBROOD_ASSETS + ("/" + folder))) {
            const std::string path = folder + entry.path().filename().string();
            ASSERT_TRUE(LoadDelivered(path)) << path;
            // Saving adds the folder and the ending, so the text is found under Maps/copy.txt.
            // Each round overwrites it.
            ASSERT_TRUE(generator.mapFile.SaveMapInFile("copy"));
            const auto original = Split(data.files[path], '\n'), copy = Split(data.files["Maps/copy.txt"], '\n');
            const auto [was, is] = std::ranges::mismatch(original, copy, IsSameLine);
            // The mismatch stops at the end of the shorter file, where there is no line to print.
            // The comparison of sizes below reports that case.
            if (was != original.end() && is != copy.end()) ADD_FAILURE() << path << '\n' << *was << '\n' << *is;
            EXPECT_EQ(original.size(), copy.size()) << path;
            ++maps;
        }
    }
    // Without this count, an empty or misplaced folder would let the test pass with nothing read.
    EXPECT_EQ(maps, 46);
}

TEST_F(MapFormat, IsWrittenWholeInItsOrderOrNotAtAll) {
    const auto pointOf = [&](int index) { return generator.cells[index]->myPoint; };
    generator.spawners.AddUnitSpawner(pointOf(30));
    generator.listOfUnitSpawners[0]->unit_spawn_ID = 3;
    generator.startPositions.AddPlayerStatPos(pointOf(5));
    generator.locations.AddMineralDeposit(pointOf(17));
    // Allows a single write. A save made in two steps would fail here, and the second save below
    // finds none left.
    data.writesLeft = 1;  // the number of players goes with the rest, in one step
    ASSERT_TRUE(generator.mapFile.SaveMapInFile("a"));
    // Cell numbers come first in the records: the deposit on 17, the position on 5 and the spawner
    // on 30. The one start position makes the number of players 1.
    const std::string expected = MapText(6, {{"location0", "17;4;0;0;0"s},
                                             {"playerStartPos0", "5;1;0"s},
                                             {"spawners0", "30;3;1;1;1;0;0;0;False"s},
                                             {"numberOfPlayers", 1}});
    EXPECT_EQ(data.files["Maps/a.txt"], expected);

    // Changes what would be written, so that the file keeping its old text proves that the failed
    // save did not touch it.
    generator.startPositions.AddPlayerStatPos(pointOf(6));
    EXPECT_FALSE(generator.mapFile.SaveMapInFile("a"));
    EXPECT_EQ(data.files["Maps/a.txt"], expected);
}

// What the editor can put on a board, and what a game leaves there.
TEST_F(MapFormat, ABoardOfEverythingComesBackFieldForField) {
    using enum UnitId;
    const WallSide kSides[] = {WallSide::NorthWest, WallSide::NorthEast, WallSide::East,
                               WallSide::SouthEast, WallSide::SouthWest, WallSide::West};
    generator.locations.AddTerranBase({-4, 1});
    generator.locations.AddBugBase({-3, 1});
    generator.locations.AddTerranCity({-2, 1});
    generator.locations.AddBugCity({-1, 1});
    generator.locations.AddMineralDeposit({0, 1});
    for (int i = 0; i < 5; ++i) {
        Location& location = *generator.listOfLocations[i];
        // Gives the owners 0, 1, 2, 0, 1, and below the locations take 0 to 4 hits, so that owners
        // and damage vary from one record to the next.
        location.belongToPlayer = i % 3;
        for (int hit = 0; hit < i; ++hit) location.IncreaseDestruction();
    }
    // Water first and then a road makes a bridge. The road on the next cell gives it a neighbour
    // to join.
    Cell(0, -5).SetWater();
    Cell(0, -5).SetRoad();
    Cell(1, -5).SetRoad();
    Cell(1, 0).SetDesert();
    Cell(1, 0).SetHill(0);
    Cell(1, 0).SetForest(0);
    Cell(2, 0).SetFallout();
    Cell(2, 0).SetMountain();
    for (const WallSide side : kSides) Cell(3, 0).SetWall(side);
    // Puts everything that a game can leave on a cell onto one tile, with numbers that differ
    // where they can.
    WalkableCell& battered = Cell(4, 0);
    battered.SetMine("abc123", 2);
    battered.SetSmokescreen();
    battered.hasMud = battered.hasPlagueArea = true;
    battered.terrainType = 2;
    battered.plagueTime = 4;
    // A hole in the board has to come back as a hole.
    Cell(-1, 0).RemoveTile();
    generator.roads.SetRoadTiles();
    for (const HexPoint point : {HexPoint{2, 2}, {3, 2}}) generator.startPositions.AddPlayerStatPos(point);

    const UnitCharacter& apc = AddUnit(terranAPC, {0, 2}, 1);
    // Boarding records the APC's internal id in the marine, and after loading that id alone has to
    // bring the two together again.
    AddUnit(marine, {1, 1}, 1).EnterThisGroundTransport(apc.myPoint);
    AddUnit(bugSubAPC, {-2, 2}, 2).isUnderground = true;
    UnitCharacter& chief = AddUnit(chopper, {-3, 3}, 1);
    chief.SetCommander();
    chief.facingSide = chief.facingDirection = 1;
    UnitCharacter& sick = AddUnit(bugBigTank, {-4, 4}, 2);
    sick.isPlagued = sick.isDefenseMode = true;
    sick.playerNumberWhoPutThePlague = 1;
    sick.currentAmmo = 3;
    generator.spawners.AddUnitSpawner({4, -2});
    SpawnerPoint& spawner = *generator.listOfUnitSpawners[0];
    spawner.unit_spawn_ID = 12;
    spawner.start_after_x_turns = 3;
    spawner.spawn_every_x_turn = 2;
    spawner.spawn_limit = 4;
    spawner.belongToPlayer = 2;
    spawner.currentSpawnerCounter = 2;
    spawner.currentSpawnTimer = 1;
    // Gives the marine's walk aboard time to finish, as its routine hides it and frees it to act
    // only after the glide.
    RunSeconds(1);

    // Saved, loaded and saved again: a field that is lost or misread on the way makes the two
    // texts differ.
    ASSERT_TRUE(generator.mapFile.SaveMapInFile("before"));
    ASSERT_TRUE(Load("Maps/before.txt"));
    ASSERT_TRUE(generator.mapFile.SaveMapInFile("after"));
    const auto before = Split(data.files["Maps/before.txt"], '\n'), after = Split(data.files["Maps/after.txt"], '\n');
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_PRED2(IsSameLine, before[i], after[i]);
    // The APC was the first unit added and keeps its place in the list, with the marine still
    // aboard.
    EXPECT_EQ(generator.transports.GetUnitsOnTransport(*generator.listOfUnitsCharacters[0]).size(), 1u);
    // The record stores that there is a road, but not its picture, so loading has to join the road
    // to its neighbour anew.
    EXPECT_EQ(Cell(0, -5).look.road->name, "ground/road_3");
}

// Files of older versions of the game end their records early.
TEST_F(MapFormat, AnOldMapIsSavedAgainInFull) {
    // The records have 12, 13 and 19 fields for the tiles, 4 for the location and 33 for the unit.
    // They end at different places, so several sets of defaults are tried.
    ASSERT_TRUE(LoadMap(*this, 2,
                        {{"tile0", "True;False;False;True;False;False;False;False;False;False;0;0"s},
                         {"tile3", "True;True;False;False;False;False;True;False;False;False;1;0;2"s},
                         {"tile2",
                          "True;False;False;False;False;False;False;False;False;True;0;0;1;True;False;False;"
                          "False;False;True"s},
                         {"location0", "5;2;1;2"s},
                         {"units0", FirstFields(kTank, 33)}}));
    ASSERT_TRUE(generator.mapFile.SaveMapInFile("old"));
    const std::optional<KeyValueFile> saved = KeyValueFile::Parse(data.files["Maps/old.txt"]);
    ASSERT_TRUE(saved);
    // A key that was not saved gives an empty text, which then fails its comparison.
    const auto record = [&](const std::string& key) { return saved->Get<std::string>(key).value_or(""); };
    // What is filled in after field 12: six walls and a mine that are absent, an empty mine id,
    // and zeros and False for the rest.
    const std::string rest = ";False;False;False;False;False;False;False;;0;False;0;False;0";
    EXPECT_EQ(record("tile0"), "True;False;False;True;False;False;False;False;False;False;0;0;0" + rest);
    // Field 5 was stored as False, but water and a road on the same tile make a bridge, so it is
    // written as True.
    EXPECT_EQ(record("tile3"), "True;True;False;False;False;True;True;False;False;False;1;0;2" + rest);
    EXPECT_EQ(record("tile2"),
              "True;False;False;False;False;False;False;False;False;True;0;0;1;True;False;False;"
              "False;False;True;False;;0;False;0;False;0");
    EXPECT_EQ(record("location0"), "5;2;1;2;0");
    // Health is written as 18, the maximum, instead of the stored 17, because a unit begins the
    // game whole. The record ended before the internal id, so a new one of six characters is made
    // up, which the pattern allows for.
    EXPECT_THAT(record("units0"),
                testing::MatchesRegex(WithField(FirstFields(kTank, 33), 10, "18") +
                                      ";False;False;0;0;[a-suwyz0-9]{6};False;0;False;False;False;0;False"));
    // Without start positions the number is still written, as 0.
    EXPECT_EQ(saved->Get<int>("numberOfPlayers"), 0);
}

TEST_F(MapFormat, EachTileFieldMeansItsOwnThing) {
    const std::pair<size_t, bool WalkableCell::*> kFlags[] = {
        {1, &WalkableCell::hasRiver},  {2, &WalkableCell::IsRiverEnd},      {3, &WalkableCell::hasHill},
        {4, &WalkableCell::hasForest}, {5, &WalkableCell::hasBridge},       {6, &WalkableCell::hasRoad},
        {7, &WalkableCell::IsRoadEnd}, {8, &WalkableCell::isMountain},      {9, &WalkableCell::hasMud},
        {19, &WalkableCell::hasMine},  {22, &WalkableCell::hasSmokescreen}, {24, &WalkableCell::hasPlagueArea}};
    // Takes a new cell for each flag, so that what one flag sets cannot show up in the check of
    // another.
    int index = 41;
    for (const auto& [field, flag] : kFlags) {
        WalkableCell& cell = *generator.cells[index++];
        // The spelling counts: "true" in small letters is not taken as set, while "True" is.
        generator.mapFile.SetTileFromTheString(cell, WithField(kPlainTile, field, "true"));
        EXPECT_FALSE(cell.*flag) << field;
        generator.mapFile.SetTileFromTheString(cell, WithField(kPlainTile, field, "True"));
        EXPECT_TRUE(cell.*flag) << field;
        // The flag has to be written to the same place that it was read from.
        EXPECT_TRUE(RecordReader(cell.GetObjectInSaveFormat()).Flag(field)) << field;
    }

    // The numbers 7, 8, 2, 3, 4 and 5 all differ, so two fields that changed places would be
    // noticed.
    const std::string record =
        "True;False;False;True;False;False;False;False;False;False;7;8;2;False;False;True;False;False;False;True;abc;3;"
        "False;4;False;5";
    WalkableCell& cell = Cell(0, -1);
    generator.mapFile.SetTileFromTheString(cell, record);
    EXPECT_THAT((std::array{cell.terrainType, cell.usefullValue, cell.WhoPutTheMine_BelongToPlayer,
                            cell.smokeScreenTime, cell.plagueTime}),
                ElementsAre(7, 8, 3, 4, 5));
    // The walls take fields 13 to 18, beginning with north-west and north-east, so field 15 is the
    // east.
    EXPECT_TRUE(cell.HasTerranWallFromDirection(WallSide::East));
    EXPECT_EQ(cell.look.groundHill.sprite->name, "features/hill_fallout");
    EXPECT_EQ(cell.GetObjectInSaveFormat(), record);

    // A tile that is no part of the map drops everything else in its record, even the hill, wall
    // and mine that it names.
    generator.mapFile.SetTileFromTheString(cell, WithField(record, 0, "False"));
    EXPECT_FALSE(cell.IsPartOfMap || cell.hasHill || cell.HasAnyWall() || cell.hasMine);
}

// The writer sets both flags on a rim cell, and each lays the water or the road once more.
TEST_F(MapFormat, EachWaterAndRoadFlagOfATileLaysItAgain) {
    const auto with = [](std::initializer_list<size_t> fields) {
        std::string record = kPlainTile;
        for (const size_t field : fields) record = WithField(record, field, "True");
        return record;
    };
    WalkableCell& rim = Cell(5, 0);
    WalkableCell& inner = Cell(0, 0);
    // Fields 1 and 2 are water and its end, 6 and 7 road and its end. On the rim either flag of a
    // pair lays the whole thing, so the cell is listed twice in each list.
    generator.mapFile.SetTileFromTheString(rim, with({1, 2, 6, 7}));
    generator.mapFile.SetTileFromTheString(inner, with({1, 6}));
    const auto listings = [&](const WalkableCell& cell) {
        return std::array{
            std::ranges::count(generator.listOfRivers, &cell), std::ranges::count(generator.listOfRiverEnds, &cell),
            std::ranges::count(generator.listOfRoads, &cell), std::ranges::count(generator.listOfRoadsEnds, &cell)};
    };
    EXPECT_THAT(listings(rim), ElementsAre(2, 2, 2, 2));
    // An inner cell with one flag of each pair is listed once, and not among the ends.
    EXPECT_THAT(listings(inner), ElementsAre(1, 0, 1, 0));
    EXPECT_TRUE(rim.IsRiverEnd && rim.IsRoadEnd && rim.hasBridge);
    // Field 5 was not in the record that was read; the road over water has set it.
    EXPECT_EQ(rim.GetObjectInSaveFormat(), with({1, 2, 5, 6, 7}));
}

// With the grid on, a game shows no outline where the map has a hole until the grid is switched on again.
TEST_F(MapFormat, AHoleIsOutlinedInAGameOnlyOnceTheGridIsSwitchedOn) {
    options.showGrids = true;
    const std::string hole = WithField(kPlainTile, 0, "False");
    for (const GameMode mode : {GameMode::Scenario, GameMode::Editor}) {
        settings.currentTypeOfGame = mode;
        WalkableCell& land = Cell(0, 0);
        WalkableCell& gap = Cell(1, 0);
        generator.mapFile.SetTileFromTheString(land, kPlainTile);
        generator.mapFile.SetTileFromTheString(gap, hole);
        // Land is outlined in both modes as soon as it is read. The hole differs: the editor
        // outlines it at once, a game does not.
        EXPECT_TRUE(land.look.grid);
        EXPECT_EQ(gap.look.grid, mode == GameMode::Editor);
        generator.builder.SetGridOnTerrain(true);
        EXPECT_TRUE(gap.look.grid);
    }
}

// The editor too: with the grid off, a hole is told only by the ground around it.
TEST_F(MapFormat, WithTheGridOffNoCellIsOutlinedHolesIncluded) {
    // Draws the scene into a list and counts the outline sprites in it, so the test sees what
    // reaches the screen rather than a flag on the cell.
    const auto outlines = [&] {
        DrawList list;
        scene.Draw(list);
        return std::ranges::count(list.Items(), generator.sprites.outline, &DrawList::Item::sprite);
    };
    for (const GameMode mode : {GameMode::Scenario, GameMode::Editor}) {
        settings.currentTypeOfGame = mode;
        generator.mapFile.SetTileFromTheString(Cell(1, 0), WithField(kPlainTile, 0, "False"));
        EXPECT_EQ(outlines(), 0) << static_cast<int>(mode);
        generator.builder.SetGridOnTerrain(true);
        EXPECT_GT(outlines(), 1) << static_cast<int>(mode);
        // Switched off again, so that the second mode starts from the same state as the first.
        generator.builder.SetGridOnTerrain(false);
    }
}

TEST_F(MapFormat, EachUnitFieldMeansItsOwnThing) {
    // On the first turn a unit is made whole, which would turn the stored health of 17 into 18 and
    // hide whether field 10 is read.
    generator.turnCounter = 2;
    const UnitCharacter& u = ReadUnit(kTank);
    // The expected numbers are those of kTank, so a wrong one tells which field was taken in its
    // place. The owner is 2 and the plague's player 5.
    EXPECT_THAT((std::array{u.belongToPlayer,
                            u.LineOfSight,
                            u.NumberOfAttacks,
                            u.NumberOfMoves,
                            u.MaxNumberOfMoves,
                            u.MaxAttackRange,
                            u.currentFuel,
                            u.maxFuel,
                            u.currentHealth,
                            u.maxHealth,
                            u.currentAmmo,
                            u.maxAmmo,
                            u.currentTroopsTransporting,
                            u.maxTroopsTransport,
                            u.radarRange,
                            u.currentxp,
                            u.promotionsLeft,
                            u.attackVsInfantry,
                            u.attackVsLightArmor,
                            u.attackVsHeavyArmor,
                            u.attackVsAircraft,
                            u.attackVsNaval,
                            u.MaxNumberOfAttacks,
                            u.MinAttackRange,
                            u.currentDefense,
                            u.abilityCooldown,
                            u.playerNumberWhoPutThePlague}),
                ElementsAre(2, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                            32, 33, 34, 5));
    // The record makes this tank naval, with class 4 in field 27: what is stored goes before the
    // type's own class.
    EXPECT_TRUE(u.IsNavalUnit() && u.isTransportOfInfantry && u.isTransportOfAirUnits && u.facingSide == 1 &&
                u.isPartOfTheSquad && u.isPlagued && u.isDefenseMode);
    EXPECT_EQ(u.UNIT_ID_INTERNAL, "tank42");
    // Cell 3 is the fourth of the bottom row, which starts at (0, -5).
    EXPECT_EQ(generator.units.GetAnyUnitWithPoint({3, -5}), &u);
    EXPECT_EQ(u.GetObjectInSaveFormat(), kTank);
}

TEST_F(MapFormat, AUnitStartsWholeAndKeepsItsTypesValueForWhatDoesNotParse) {
    // Field 19 raises the unit to level 2, which sets its health to 21 and its experience to 2 in
    // place of the stored 17 and 24.
    const UnitCharacter& veteran = ReadUnit(WithField(kTank, 19, "2"));
    EXPECT_EQ(veteran.currentHealth, 21);
    EXPECT_EQ(veteran.currentxp, 2);
    // A cell that is not a number becomes cell 0.
    EXPECT_EQ(ReadUnit(WithField(kTank, 0, "x")).numberInGrid, 0);
    // A fraction does not count as a whole number, so the tank's own 4 moves are kept. In the same
    // way the unknown class 7 below leaves it heavy armour.
    EXPECT_EQ(ReadUnit(WithField(kTank, 6, "1.5")).MaxNumberOfMoves, 4);
    EXPECT_EQ(ReadUnit(WithField(kTank, 27, "7")).typeOfUnit, TypeOfUnit::heavyArmor);
    // A maximum health of -3 still leaves the unit with 1, so it does not start out dead.
    EXPECT_EQ(ReadUnit(WithField(kTank, 11, "-3")).currentHealth, 1);
    // Without a type the record yields an inactive unit that is free to be spawned.
    const UnitCharacter& nobody = ReadUnit(WithField(kTank, 1, ""));
    EXPECT_TRUE(!nobody.isUnitGroupActive && nobody.canSpawn);
}

TEST_F(MapFormat, RecordsOfAnyLengthAreReadAsFarAsTheyGo) {
    // A record of a given length ends at field length - 1, so field 32 counts from length 33 on.
    // The checks below are written as "longer than the field's index".
    for (size_t length = 2; length <= 45; ++length) {
        const UnitCharacter& unit = ReadUnit(FirstFields(kTank, length));
        // 33 is the stored defence and 4 the tank's own.
        EXPECT_EQ(unit.currentDefense, length > 32 ? 33 : 4);
        EXPECT_EQ(unit.facingSide, length > 35 ? 1 : 0);
        EXPECT_EQ(unit.UNIT_ID_INTERNAL == "tank42", length > 37);
        // When the id is cut off, a made-up one must take its place, as an empty one could not
        // tell units apart.
        EXPECT_THAT(unit.UNIT_ID_INTERNAL, testing::MatchesRegex("tank42|[a-suwyz0-9]{6}"));
        EXPECT_EQ(unit.isPlagued, length > 42);
        EXPECT_EQ(unit.isDefenseMode, length > 44);
    }
    const std::string tile =
        "True;False;False;False;True;False;False;False;False;False;0;0;1;False;False;False;False;False;True;True;;0;"
        "False;0;False;9";
    for (size_t length = 1; length <= 26; ++length) {
        // Each length gets a cell of its own, so nothing left by a longer or shorter record can
        // mislead the checks.
        WalkableCell& cell = *generator.cells[length];
        generator.mapFile.SetTileFromTheString(cell, FirstFields(tile, length));
        EXPECT_EQ(cell.hasForest, length > 4);
        EXPECT_EQ(cell.typeOfGroundTerrain == GroundKind::Desert, length > 12);
        EXPECT_EQ(cell.HasAnyWall(), length > 18);
        EXPECT_EQ(cell.hasMine, length > 19);
        EXPECT_EQ(cell.plagueTime, length > 25 ? 9 : 0);
    }
}

TEST_F(MapFormat, ListsEndAtTheirFirstGapAndPositionsAreNumberedAnew) {
    // A board of side 3 has cells 0 to 18. The record for tile 19 lies beyond it and is passed
    // over, along with the owner 99 in it.
    ASSERT_TRUE(LoadMap(*this, 3,
                        {{"tile19", WithField(kPlainTile, 21, "99")},
                         {"location0", "3;2;1;0"s},
                         {"location2", "4;0;0;0;0"s},
                         {"playerStartPos0", "5;2;0"s},
                         {"playerStartPos1", "9;1;0"s},
                         {"spawners0", "x;4;;3"s}}));
    const MapRecords records = generator.mapFile.Records();
    // There is no location1, so the list ends there and location2 is not read.
    EXPECT_THAT(records.allLocationsSaveFormat, ElementsAre("3;2;1;0;0"));
    // The stored numbers 2 and 1 give way to the order in the file.
    EXPECT_THAT(records.allPlayerStartPosSaveFormat, ElementsAre("5;1;0", "9;2;0"));
    // The unreadable cell becomes 0 and the empty start turn 1, while the 4 and the 3 are kept.
    // The fields after them take their defaults.
    EXPECT_THAT(records.allSpawnersInSaveFormat, ElementsAre("0;4;1;3;1;0;0;0;False"));
}

TEST_F(MapFormat, ADamagedMapIsRefusedAndTheBoardStays) {
    // One changed key in an otherwise sound map of side 2. Its cells run from 0 to 6, so 7 is the
    // first that does not exist, and a width of 3 would need 19 tiles where there are 7.
    const auto with = [](const char* key, KeyValueFile::Value value) { return MapText(2, {{key, value}}); };
    MapKeys horde;
    for (int i = 0; i < 20'000; ++i) horde.emplace_back("units" + std::to_string(i), "0;0"s);
    // The case without a file has to come first, because the later ones write Maps/bad and leave
    // it there.
    const std::pair<std::optional<std::string>, const char*> kCases[] = {
        {std::nullopt, "cannot be read"},
        {"", "does not parse"},
        {MapText(2).substr(0, 300), "does not parse"},
        {"{}", "mapWidth"},
        {with("mapWidth", 0), "mapWidth"},
        {with("mapWidth", 21), "mapWidth"},
        {with("mapWidth", INT_MAX), "mapWidth"},
        {with("mapWidth", 3), "fewer tile records"},
        {with("numberOfPlayers", 9), "numberOfPlayers"},
        {with("numberOfPlayers", -1), "numberOfPlayers"},
        {with("numberOfPlayers", 1e12f), "numberOfPlayers"},
        {with("location0", "7;0;0;0;0"s), "location0 names a cell"},
        {with("playerStartPos0", "-1;1;0"s), "playerStartPos0 names a cell"},
        {with("units0", "7;0;1"s), "units0 names a cell"},
        {with("spawners0", "7"s), "spawners0 names a cell"},
        {with("location0", "6;0;9;0;0"s), "location0 names an owner"},
        {with("units0", "6;0;-1"s), "units0 names an owner"},
        {with("spawners0", "6;0;1;1;1;9"s), "spawners0 names an owner"},
        {with("tile6", WithField(kPlainTile, 21, "9")), "tile6 names an owner"},
        {MapText(2, horde), "too many records"},
    };
    const UnitCharacter& tank = AddUnit(UnitId::tank, {0, 0}, 1);
    for (const auto& [text, reason] : kCases) {
        SCOPED_TRACE(reason);
        if (text) data.files["Maps/bad"] = *text;
        // Counts before loading, as the store of sounds heard goes on growing from case to case.
        const int refusals = TimesHeard(Sound::notAvailableSound);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Load("Maps/bad"));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::AllOf(HasSubstr("Maps/bad: "), HasSubstr(reason)));
        EXPECT_EQ(TimesHeard(Sound::notAvailableSound), refusals + 1);
        // A refused file is left as it was, and one that did not exist is not created.
        EXPECT_TRUE(data.Read("Maps/bad") == text);
        EXPECT_TRUE(generator.canChangeMap);
        // The same unit as before, by address, so the old board was kept and not rebuilt.
        EXPECT_EQ(generator.units.GetAnyUnitWithPoint({0, 0}), &tank);
    }
}

TEST_F(MapFormat, AnUnknownGroundKeepsTheBoardsAndAnUnknownCityLooksLikeTheNearest) {
    // The fourth number of a location is held to 0 to 2 and the fifth to 0 to 3 when its picture
    // is chosen: 7 and -4 give 2_0, and -1 and 8 give 0_3.
    ASSERT_TRUE(LoadMap(
        *this, 2,
        {{"tile0", WithField(kPlainTile, 12, "9")}, {"location0", "1;2;0;7;-4"s}, {"location1", "2;2;0;-1;8"s}}));
    EXPECT_THAT(generator.cells[0]->look.ground->name, HasSubstr("grassland"));
    EXPECT_EQ(generator.listOfLocations[0]->GetImageOfLocation()->name, "features/terran_city_2_0");
    EXPECT_EQ(generator.listOfLocations[1]->GetImageOfLocation()->name, "features/terran_city_0_3");
}

// Each number of each record in turn, through two rounds of fighting. The sanitizers see what this test cannot.
TEST_F(MapFormat, NoExtremeNumberBreaksOrStallsAGame) {
    settings.hasFogOfwar = true;
    // With either of these unlimited, the extreme numbers for ammunition and fuel would not be put
    // to use.
    settings.unlimitedAmmunition = settings.unlimitedFuel = false;
    scene.timeScale = 30;
    // The unit is created just to have its type's full record written out. Its cell is then
    // replaced, and loading a map clears the unit away.
    const auto unitRecord = [&](UnitId id, int cell, int owner) {
        return WithField(AddUnit(id, {0, 0}, owner).GetObjectInSaveFormat(), 0, std::to_string(cell));
    };
    // The sound map from which each game differs in a single field. It has units of both players,
    // a location under a unit, one more without, a spawner and a smoking tile, so that many of the
    // rules get to run.
    const MapKeys sound = {{"units0", unitRecord(UnitId::mechSAM, 9, 1)},
                           {"units1", unitRecord(UnitId::bugSpiker, 10, 2)},
                           {"units2", unitRecord(UnitId::bugArtillery, 11, 2)},
                           {"location0", "9;2;1;0;0"s},
                           {"location1", "0;0;1;0;0"s},
                           {"spawners0", "18;12;1;1;2;2;0;0;False"s},
                           {"tile9", WithField(kPlainTile, 22, "True")}};
    int games = 0;
    for (size_t entry = 0; entry < sound.size(); ++entry) {
        const std::string& record = std::get<std::string>(sound[entry].second);
        const RecordReader reader(record);
        // Starts after field 0, the cell, since a cell outside the board has its map refused and
        // is tested above.
        for (size_t field = 1; field < reader.Size(); ++field) {
            for (const int extreme : {INT_MIN, INT_MAX}) {
                // Passes over fields that hold no number, such as flags and internal ids.
                if (!reader.Int(field)) continue;
                MapKeys keys = sound;
                keys[entry].second = WithField(record, field, std::to_string(extreme));
                if (!LoadMap(*this, 3, keys)) continue;  // an owner
                Begin();
                Click({0, 0});
                UnitCharacter& mine = *generator.listOfUnitsCharacters[0];
                // The attack and both turns have to come to an end, or the message names the
                // record, field and value that stopped the game.
                ASSERT_TRUE(Attack(mine, *generator.listOfUnitsCharacters[1]) && EndTurn() && EndTurn())
                    << keys[entry].first << " field " << field << " = " << extreme;
                // Drawing puts the extreme numbers through the code for pictures and labels too.
                DrawList list;
                scene.Draw(list);
                ++games;
            }
        }
    }
    // Refused maps are skipped in silence, so this makes sure that enough games were really
    // played.
    EXPECT_GT(games, 200);
}

TEST_F(MapFormat, UnitsThatRideInEachOtherMoveAndDieTogether) {
    UnitCharacter& one = AddUnit(UnitId::bugSubAPC, {0, 0}, 1);
    UnitCharacter& other = AddUnit(UnitId::bugSubAPC, {0, 0}, 1);
    // Set by hand as a damaged map would have it, so that each unit counts as a passenger of the
    // other.
    one.isBeingTransported = other.isBeingTransported = true;
    one.myTransport_ID_INTERNAL = other.UNIT_ID_INTERNAL;
    other.myTransport_ID_INTERNAL = one.UNIT_ID_INTERNAL;
    // The other unit is brought along, and its own passenger is then found on the new cell
    // already, which ends the recursion.
    one.MoveTo({1, 0});
    // Far more than its health. Its death kills the other, which in turn finds the first at zero
    // health and stops there.
    one.GetHitByValue(99, true, false);
    EXPECT_EQ(other.myPoint, (HexPoint{1, 0}));
    EXPECT_FALSE(one.isUnitGroupActive || other.isUnitGroupActive);
}

// Among them what an interrupted save leaves; nothing is being written while the list is made.
TEST_F(MapFormat, ListingDeletesNamesWithTwoDots) {
    // Uses a real folder on disk, since the deleting is done to actual files.
    const ScratchFolder scratch;
    DiskFolder disk(scratch.path);
    // The last name is no leftover of a save, but it has two dots like the rest and goes with
    // them.
    const std::vector<std::string> leftovers{"a.txt.tmp", "x.txt.tmp.77", "x.tmp.5", "a.b.txt"};
    for (const std::string& name : leftovers) scratch.Put("Maps/" + name, "");
    ASSERT_TRUE(disk.Write("Maps/a.txt", "") && disk.Write("Maps/Bare", ""));
    // Names with one dot or none are kept, and capitals sort before small letters.
    EXPECT_THAT(ListMapFiles(disk), ElementsAre("Bare", "a.txt"));
    for (const std::string& name : leftovers) EXPECT_FALSE(std::filesystem::exists(scratch.File("Maps/" + name)));
}

}  // namespace
