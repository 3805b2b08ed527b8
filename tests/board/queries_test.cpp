/*
 * Puts units on known cells and checks what the unit, transport and location queries answer about
 * them. The queries belong to the match's generator, so they see what AddUnit, Cell and
 * AddLocation have just changed. Several tests alter one unit between two questions to show which
 * condition decides, and where units share a cell the order in which they were added matters.
 */
#include "support/observed_match.h"

namespace {

using enum UnitId;

struct CellQueries : testing::Test, ObservedMatch {
    const UnitQueries& units = generator.units;
    const TransportQueries& transports = generator.transports;
};

TEST_F(CellQueries, EachSeesItsOwnKindsOfUnit) {
    // One to a cell: flier, tank, ship, burrowed, passenger and dead of the current player, then four of another.
    const std::string kinds = "atnupxATNU";
    const UnitId ids[] = {chopper, tank, cruiser, bugSubAPC, marine, tank, chopper, tank, cruiser, bugSubAPC};
    for (int i = 0; i < 10; ++i) {
        // Cells run from x = -5 to 4 along y = 0. The first six units belong to player 1 and the
        // last four to player 2, so a capital letter in an answer means player 2.
        UnitCharacter& unit = AddUnit(ids[i], {i - 5, 0}, i < 6 ? 1 : 2);
        unit.isUnderground = unit.IsSubAPC();
        unit.isBeingTransported = kinds[i] == 'p';
        unit.isUnitGroupActive = kinds[i] != 'x';
    }
    // Asks one query about all ten cells and joins the letters of those that answer true or with a
    // pointer that is not null. Hits at i = 0 and 6, which are x = -5 and 1, give "aA".
    const auto seenBy = [&](auto query) {
        std::string seen;
        for (int i = 0; i < 10; ++i) {
            if (query(HexPoint{i - 5, 0})) seen += kinds[i];
        }
        return seen;
    };
    UnitCharacter* out = nullptr;
#define EXPECT_SEES(call, expected) EXPECT_EQ(seenBy([&](HexPoint p) { return units.call; }), expected)
    EXPECT_SEES(HasAirUnitHere(p), "aA");
    EXPECT_SEES(HasAirUnitHere(p, out), "aA");
    EXPECT_SEES(GetUnitAirWithPoint(p), "aA");
    EXPECT_SEES(HasGroundUnitHere(p), "tnTN");
    EXPECT_SEES(HasGroundUnitHere(p, out), "tnTN");
    EXPECT_SEES(GetUnitGroundWithPoint(p), "tnuTNU");
    EXPECT_SEES(GetUnitGroundWithPointForAttack(p), "tnTN");
    EXPECT_SEES(GetUnitGroundWithPointNotUnderground(p), "tnTN");
    EXPECT_SEES(HasAnotherUndergroundUnitHere(p), "uU");
    EXPECT_SEES(HasAnyUndergroundUnitHere(p), "uU");
    EXPECT_SEES(HasNavalUnitHere(p), "nN");
    EXPECT_SEES(HasNavalUnitHere(p, out), "nN");
    EXPECT_SEES(GetUnitNavalWithPoint(p), "nN");
    EXPECT_SEES(HasAnyUnitHere(p), "atnuATNU");
    EXPECT_SEES(GetAnyUnitWithPoint(p), "atnuATNU");
    EXPECT_SEES(HasAnyUnitHereSameTeam(p, 1), "atnu");
    // Without the out parameter the passenger at x = -1 counts too; the overload below leaves it
    // out.
    EXPECT_SEES(HasAnyPlayerUnitHere(p), "atnup");
    EXPECT_SEES(HasAnyPlayerUnitHere(p, out), "atnu");
    EXPECT_SEES(HasPlayerAirUnitHere(p), "a");
    EXPECT_SEES(HasPlayerGroundUnitHere(p), "tnu");
    EXPECT_SEES(HasPlayerGroundUnitHereButNotUnderground(p), "tn");
    EXPECT_SEES(HasUndergroundUnitHere(p), "u");
    EXPECT_SEES(HasPlayerNavalUnitHere(p), "n");
    EXPECT_SEES(HasNPCUnitHere(p), "ATNU");

    // The enemy queries depend on the selected unit. It stands at y = 1, off the row that seenBy
    // scans, so it adds no letter itself.
    generator.selection.selectedUnit = &AddUnit(mechSAM, {-1, 1}, 1);
    EXPECT_SEES(HasAirEnemyHere(p), "A");
    EXPECT_SEES(HasGroundEnemyHere(p), "TN");
    EXPECT_SEES(HasEnemyNPCAirUnitWithPoint(p), "A");
    // From {-1, 1} the tank at x = 2 is three cells away and the ship at x = 3 is four.
    EXPECT_SEES(HasEnemyNPCGroundUnitWithPoint(p), "T");  // the ship is out of range
    Cell(2, 0).SetForest(0);
    EXPECT_SEES(HasEnemyNPCGroundUnitWithPoint(p), "");
#undef EXPECT_SEES
}

TEST_F(CellQueries, TheFirstInTheListAnswersWhoeverCameToTheCellFirst) {
    UnitCharacter& older = AddUnit(chopper, {1, 0}, 1);
    AddUnit(tank, {0, 0}, 1);
    // The tank already holds the cell when the chopper arrives, so an answer by arrival would be
    // the tank.
    older.MoveTo({0, 0});
    EXPECT_EQ(units.GetAnyUnitWithPoint({0, 0}), &older);
    EXPECT_FALSE(units.HasAnyUnitHere({1, 0}));
}

TEST_F(CellQueries, ATransportIsReadyWhenOwnAdjacentSurfacedAndNotFull) {
    const UnitCharacter& walker = AddUnit(marine, {0, 0}, 1);
    const UnitCharacter& apc = AddUnit(terranAPC, {1, 0}, 1);
    AddUnit(terranAPC, {2, 0}, 1);
    AddUnit(terranAPC, {0, 1}, 2);
    UnitCharacter& tunneler = AddUnit(bugSubAPC, {-1, 0}, 1);
    // Each point fails for its own reason: {2, 0} is two cells away, {0, 1} holds another player's
    // transport, and {-1, 0} holds one that answers to the large transport query instead.
    for (const HexPoint point : {HexPoint{2, 0}, {0, 1}, {-1, 0}})
        EXPECT_FALSE(transports.HasSameTeamTransportGroundReady(walker, point));
    EXPECT_TRUE(transports.HasSameTeamLargeTransportGroundReady(walker, {-1, 0}));
    tunneler.isUnderground = true;
    EXPECT_FALSE(transports.HasSameTeamLargeTransportGroundReady(walker, {-1, 0}));

    // Room is checked before each marine boards, so it is found with 0, 1 and 2 aboard and gone
    // after the third.
    for (int aboard = 0; aboard < 3; ++aboard) {
        EXPECT_TRUE(transports.HasSameTeamTransportGroundReady(walker, apc.myPoint));
        AddUnit(marine, {1, -1}, 1).EnterThisGroundTransport(apc.myPoint);
    }
    EXPECT_FALSE(transports.HasSameTeamTransportGroundReady(walker, apc.myPoint));
}

TEST_F(CellQueries, AnAirliftIsSoughtAroundTheCellBeforeAboveIt) {
    const UnitCharacter& walker = AddUnit(marine, {0, 0}, 1);
    EXPECT_FALSE(transports.HasNearbyAirTransport(walker));
    // Earlier lifts stay where they are, so each new one must win over them. The search therefore
    // prefers {1, 0}, then {-1, 0}, then {1, -1}, and takes the walker's own cell last.
    for (const HexPoint point : {HexPoint{0, 0}, {1, -1}, {-1, 0}, {1, 0}}) {
        UnitCharacter& lift = AddUnit(chopper, point, 1);
        lift.isTransportOfInfantry = true;
        lift.maxTroopsTransport = 1;
        EXPECT_EQ(transports.HasNearbyAirTransport(walker), &lift);
    }
}

TEST_F(CellQueries, TheSmallTestsAroundACellAnswerAsTheirNamesSay) {
    UnitCharacter& chief = AddUnit(marine, {0, 0}, 1);
    chief.SetCommander();
    chief.isUnitGroupActive = false;  // its health decides, not whether it is in play
    EXPECT_TRUE(units.CurrentPlayerHasCommanderUnit());
    chief.currentHealth = 0;
    EXPECT_FALSE(units.CurrentPlayerHasCommanderUnit());

    const UnitCharacter& sailor = AddUnit(marine, {2, 0}, 1);
    AddUnit(bugBoat, {2, 0}, 1);  // any ship of its owner, first on the cell
    AddUnit(cruiser, {2, 0}, 2);
    EXPECT_TRUE(transports.HasAircraftCarrierSameTeamHere(sailor));
    // Player 2 does have the cruiser here, but the bugBoat of player 1 was added before it and
    // settles the answer.
    EXPECT_FALSE(transports.HasAircraftCarrierSameTeamHere(AddUnit(marine, {2, 0}, 2)));

    Cell(1, 0).SetWater();
    EXPECT_TRUE(units.HasNearbyWaterTile({0, 0}));
    // The cell's own water does not count, only that of its neighbours.
    EXPECT_FALSE(units.HasNearbyWaterTile({1, 0}));

    AddLocation(LocationKind::MineralDeposit, {2, 0}, 1);
    EXPECT_TRUE(generator.locations.HasMineralDepositAndBelongsToPlayer(sailor));
    EXPECT_FALSE(generator.locations.HasMineralDepositAndBelongsToPlayer(chief));

    EXPECT_TRUE(UnitQueries::IsThisUnitNeighbourOfThis(sailor, AddUnit(tank, {3, -1}, 2)));
    EXPECT_FALSE(UnitQueries::IsThisUnitNeighbourOfThis(sailor, sailor));

    // Index 2 is the third unit added in this test, the bugBoat on {2, 0}; adding a unit before it
    // would shift the index.
    UnitCharacter& hover = *generator.listOfUnitsCharacters[2];
    EXPECT_EQ(transports.HasNearbyHovercraftTransport(AddUnit(tank, {3, 0}, 1)), nullptr);
    hover.isTransportOfGroundUnits = true;
    hover.maxTroopsTransport = 1;
    EXPECT_EQ(transports.HasNearbyHovercraftTransport(AddUnit(tank, {3, 0}, 1)), &hover);
}

}  // namespace
