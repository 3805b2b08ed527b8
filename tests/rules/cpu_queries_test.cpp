/*
 * Checks the questions a computer player asks of the board: free cells near a point, landing
 * places, units waiting for a lift, bases to raid or return to. Each test blocks or opens a few
 * cells, asks, and often changes the board and asks again. Several queries choose at random among
 * equal answers, so these are asked many times and the set of distinct answers is compared. Where
 * nothing fits, point queries tend to give back the starting point and base queries a null
 * pointer, and the tests pin both.
 */
#include "rules/rules_fixture.h"

namespace {

struct CpuQueriesTest : RulesTest {
    // Every answer that a query gives for the same question, asked often enough to meet each.
    template <class Query>
    static PointList Answers(Query ask) {
        // Answers are kept in the order first met, which is random, so a result of several points
        // needs a comparison that ignores order.
        PointList found;
        // With six equally likely answers, a given one is missed in 60 tries with a chance of
        // (5/6)^60, about 2 in 100,000.
        for (int i = 0; i < 60; ++i) {
            if (const HexPoint answer = ask(); !Holds(found, answer)) found.push_back(answer);
        }
        return found;
    }

    // Copies the neighbours in the grid's own order. Tests refer to them by index and so do not
    // depend on which direction comes first.
    PointList Around(HexPoint point) const {
        const auto neighbours = generator.grid.Neighbours(point);
        return {neighbours.begin(), neighbours.end()};
    }

    const CpuQueries& queries = generator.cpu;
};

}  // namespace

TEST_F(CpuQueriesTest, AFreeNeighbourIsOneThatPassesTheTestAndNoneLeavesThePointItself) {
    const PointList around = Around({});
    // Each neighbour gets its own obstacle. Walkers find water, a mountain or a unit on all six,
    // while ships have two water cells, one of them taken by the cruiser.
    At(around[0]).SetWater();
    At(around[1]).SetMountain();
    At(around[2]).SetWater();
    AddUnit(tank, around[3], 1);
    AddUnit(bugInfantry, around[4], 2);
    AddUnit(cruiser, around[2], 1);
    UnitCharacter& last = AddUnit(marine, around[5], 2);
    const auto onFoot = [&] { return queries.GetEmptyOfGroundUnitsNeighbourPoint({}); };
    const auto afloat = [&] { return queries.GetEmptyOfNavalUnitsNeighbourPoint({}); };
    // With no free neighbour the query answers with the point itself, here the origin.
    EXPECT_EQ(Answers(onFoot), PointList{{}});
    EXPECT_EQ(Answers(afloat), PointList{around[0]});

    // Moving the marine away frees one cell for walkers, which becomes the only answer.
    last.SetPoint({3, 3});
    EXPECT_EQ(Answers(onFoot), PointList{around[5]});
    EXPECT_EQ(queries.PointIsNearLand(around[0]), true);
    EXPECT_EQ(queries.GetEmptyOfNavalUnitsNeighbourPointButNearLand({}), around[0]);
    // Its only neighbour on the map is the rim of the water.
    for (const HexPoint point : Around(around[0])) At(point).IsPartOfMap = point == HexPoint{};
    // A river's end does not count as land. The water cell then has no land beside it, and the
    // query falls back to the point it was asked about.
    At({}).IsRiverEnd = true;
    EXPECT_EQ(queries.PointIsNearLand(around[0]), false);
    EXPECT_EQ(queries.GetEmptyOfNavalUnitsNeighbourPointButNearLand({}), (HexPoint{}));
}

TEST_F(CpuQueriesTest, AnAircraftMayLandOnThePointItselfOrOffTheMap) {
    const PointList around = Around({});
    for (const HexPoint point : around) {
        // Five neighbours are taken in the air, which leaves one neighbour and the point itself.
        if (point != around[3]) AddUnit(chopper, point, 1);
    }
    At(around[3]).IsPartOfMap = false;
    const auto landing = [&] { return queries.GetEmptyOfAirUnitsNeighbourPoint({}); };
    EXPECT_THAT(Answers(landing), testing::UnorderedElementsAre(HexPoint{}, around[3]));

    // With the point itself taken as well, only the cell off the map remains.
    AddUnit(bugFlyier, {}, 2);
    EXPECT_EQ(Answers(landing), PointList{around[3]});
}

TEST_F(CpuQueriesTest, PassengersLeaveOntoFreeGroundBesideTheirTransportAndLandWithinTwoOfTheTarget) {
    const PointList around = Around({});
    AddUnit(terranAPC, {}, 2);
    At(around[1]).SetWater();
    AddUnit(tank, around[2], 1);
    AddUnit(chopper, around[3], 1);  // in the air, out of the way
    const PointList exits = queries.GetListOfPointsToPossibleExitAirTransport({});
    // Water and the tank rule out two of the six neighbours; the chopper above the third does not.
    EXPECT_THAT(exits, testing::UnorderedElementsAre(around[0], around[3], around[4], around[5]));

    const PointList landing = queries.GetBestEmptyPointForAirTransportToUnloadGroundUnits({});
    // Within two cells lie 1 + 6 + 12 = 19 points.
    EXPECT_EQ(landing.size(), 19u - 3);  // the APC, the water and the tank are in the way
    EXPECT_TRUE(std::ranges::all_of(landing, [](HexPoint point) { return HexDistance({}, point) <= 2; }));
    EXPECT_EQ(landing.front(), around[0]) << "in the order of the range search";
}

TEST_F(CpuQueriesTest, PointsAlongTheWayAndTheNearestOfAList) {
    // An empty list gives back the starting point.
    EXPECT_EQ(CpuQueries::ReturnPointWithLessDistance({2, 0}, {}), (HexPoint{2, 0}));
    // The distances are 3, 2, 2 and 2, so the first of the equally near points wins.
    EXPECT_EQ(CpuQueries::ReturnPointWithLessDistance({}, {{3, 0}, {0, 2}, {-2, 0}, {2, -1}}), (HexPoint{0, 2}));

    // A strip of water from x = 1 to 3 with land on both sides; the last water cell on the way
    // east is the shore.
    for (int x = 1; x <= 3; ++x) At({x, 0}).SetWater();
    const HexPoint shore{3, 0};
    EXPECT_EQ(queries.GetBestPointToGetNearTheUnit({1, 0}, {5, 0}), shore);
    EXPECT_EQ(queries.GetBestPointToGetNearTheUnit({}, {5, 0}), (HexPoint{})) << "it starts on land";
    EXPECT_EQ(queries.GetBestPointToGetNearTheUnit({1, 0}, {3, 0}), shore) << "all of it is water";

    const UnitCharacter& ferry = AddUnit(bugBoat, {1, 0}, 2);
    EXPECT_EQ(queries.GetBestPointNearLandToDropHoverTransport(ferry, {5, 0}), shore);
    // Asked to go where it already is, the ferry stays.
    EXPECT_EQ(queries.GetBestPointNearLandToDropHoverTransport(ferry, {1, 0}), ferry.myPoint);
}

TEST_F(CpuQueriesTest, TheCarriersSeekTheNearestUnitThatFoundNoWayAndIgnoreTheOthers) {
    const UnitCharacter& carrier = AddAirCarrier({}, 2);
    const auto strand = [&](UnitId id, HexPoint point) -> UnitCharacter& {
        UnitCharacter& unit = AddUnit(id, point, 2);
        unit.couldNotFindAGoodAction = true;
        cpu.listOfUnits.push_back(&unit);
        return unit;
    };
    // Nobody waits yet, so the carrier's own cell is the answer.
    EXPECT_EQ(queries.GetNearestPointWithInfantryUnitWhoWantsToEmbark(carrier), carrier.myPoint);
    strand(marine, {4, 0});
    strand(marineAT, {-4, 0});
    strand(tank, {2, 0});
    // Nearer than the others but already aboard a transport, so it must be left out.
    strand(marine, {0, 1}).isBeingTransported = true;
    cpu.listOfUnits.push_back(&AddUnit(marine, {1, 0}, 2));  // it has its way
    const auto infantry = [&] { return queries.GetNearestPointWithInfantryUnitWhoWantsToEmbark(carrier); };
    // Only the two at distance 4 qualify: the tank is no infantry, and the two marines at distance
    // 1 are aboard or have their way.
    EXPECT_EQ(Answers(infantry), (PointList{{-4, 0}})) << "the later of two";
    EXPECT_EQ(queries.GetNearestPointWithGroundUnitWhoWantsToEmbark(carrier), (HexPoint{2, 0}));
    EXPECT_EQ(queries.GetBestPointToEnterHovercraftTransport(carrier), carrier.myPoint) << "there is no ferry";

    const UnitCharacter& rifleman = AddUnit(marine, {0, -2}, 2);
    EXPECT_FALSE(queries.HasNearbyOwnedInfantry(rifleman));
    AddUnit(tank, {1, -2}, 2);
    // The answer turns true for the rifleman once a tank of its owner stands beside it. The tank,
    // with the rifleman beside it, still gets false.
    EXPECT_TRUE(queries.HasNearbyOwnedInfantry(rifleman));
    EXPECT_FALSE(queries.HasNearbyOwnedInfantry(*generator.units.GetUnitGroundWithPoint({1, -2})));
}

TEST_F(CpuQueriesTest, OnlyAShipLooksForAnHQOnTheCoastAndAnAircraftFlipsACoinForItsHome) {
    Location& hive = AddLocation(BugBase, {3, 0}, 1);
    AddLocation(BugCity, {-1, 0}, 1);
    const UnitCharacter &ship = AddUnit(bugBoat, {}, 2), &armour = AddUnit(tank, {}, 2);
    const UnitCharacter& flyer = AddUnit(chopper, {}, 2);
    // The city is nearer, 1 cell against 3, but the ship passes over it for the base.
    EXPECT_EQ(queries.GetNearestBaseToRaidForNaval(ship), &hive);
    EXPECT_EQ(queries.GetNearestBaseToRaidForNaval(armour), nullptr);

    // Both bases are 2 cells from the origin, so only the rule for ties decides between them.
    Location *first = &AddLocation(TerranBase, {-2, 0}, 2), *second = &AddLocation(TerranBase, {2, -2}, 2);
    std::set<Location*> homes, flights;
    for (int i = 0; i < 40; ++i) {
        homes.insert(queries.GetNearestOwnedHeadquarters(armour));
        flights.insert(queries.GetNearestOwnedHeadquarters(flyer));
    }
    // The tank is sent to the base added later every time, while the aircraft is sent to either.
    EXPECT_EQ(homes, std::set{second});
    EXPECT_EQ(flights, (std::set{first, second}));
    EXPECT_EQ(queries.GetNearestOwnedHeadquarters(ship), nullptr);
}
