// What a CPU player buys at its HQs. An id that a pool repeats is drawn more often.
#include "board/map_generator.h"

namespace {

using enum UnitId;

// An id pool held in a fixed array, so that the tables below can be built as constants without
// allocating.
class Pool {
public:
    // The list must fit the array. As the pools in this file are constants, a longer list stops
    // the build instead of writing past the end.
    constexpr Pool(std::initializer_list<UnitId> ids) : size_(ids.size()) { std::ranges::copy(ids, ids_.begin()); }

    UnitId Draw(Dice& dice) const { return dice.RandomItem(Ids()); }
    bool Has(UnitId id) const { return Holds(Ids(), id); }

private:
    // Just the filled part. The rest of the array holds zero ids that nobody listed, which Draw
    // could return and Has would find if the whole array were handed out.
    std::span<const UnitId> Ids() const { return {ids_.data(), size_}; }

    // Sized for the longest list, the coastal half of kTerranHard with its 18 entries. A longer
    // pool needs a larger number here.
    std::array<UnitId, 18> ids_{};
    size_t size_;
};

struct ByFaction {
    Pool terran, bug;

    // A faction other than Terran draws from the bug pool.
    UnitId Draw(Faction faction, Dice& dice) const { return (faction == Faction::Terran ? terran : bug).Draw(dice); }
};

struct ByShore {
    Pool coast, inland;

    // The shore is looked up at the moment of the draw, from the HQ's own cell.
    UnitId Draw(const Location& hq) const {
        return (hq.generator.units.HasNearbyWaterTile(hq.myPoint) ? coast : inland).Draw(hq.generator.dice);
    }
};

// One row of a counter table: when the enemy's id is in against, the reply is drawn from picks for
// the buyer's faction.
struct Counter {
    Pool against;
    ByFaction picks;
};

// The inland list is the coastal one without its three cruisers, so 3 of 18 entries are ships on
// the coast and none inland.
constexpr ByShore kTerranHard{
    {marine, marineAT, terranAPC, mechWalker, mechWalker, mechArtillery, mechArtillery, mechArtillery, mechSAM, tank,
     tank, tank, chopper, chopper, bomber, cruiser, cruiser, cruiser},
    {marine, marineAT, terranAPC, mechWalker, mechWalker, mechArtillery, mechArtillery, mechArtillery, mechSAM, tank,
     tank, tank, chopper, chopper, bomber}};
constexpr ByShore kTerranEasyNormal{
    {marine, marineAT, terranAPC, mechWalker, mechArtillery, mechSAM, tank, chopper, bomber, cruiser},
    {marine, marineAT, terranAPC, mechWalker, mechArtillery, mechSAM, tank, chopper, bomber}};
// Both bug tables below share this pool, so difficulty changes what a bug HQ draws on the coast
// but not inland.
constexpr Pool kBugsInland{bugInfantry, bugSubAPC, bugAntiInfantry, bugArtillery,
                           bugBigTank,  bugFlyier, bugSpiker,       bugInfector};
constexpr ByShore kBugHard{{bugInfantry, bugSubAPC, bugAntiInfantry, bugAntiInfantry, bugArtillery, bugArtillery,
                            bugBigTank, bugBigTank, bugFlyier, bugBoat, bugBoat, bugSpiker, bugInfector},
                           kBugsInland};
constexpr ByShore kBugEasyNormal{{bugInfantry, bugSubAPC, bugAntiInfantry, bugArtillery, bugArtillery, bugBigTank,
                                  bugFlyier, bugBoat, bugSpiker, bugInfector},
                                 kBugsInland};
// For an easy player that cannot pay for a tank. Three of the four Terran entries are marine, four
// of the five bug entries bugInfantry.
constexpr ByFaction kCheap{{marine, marine, marine, marineAT},
                           {bugInfantry, bugInfantry, bugInfantry, bugInfantry, bugSpiker}};
constexpr ByFaction kForAirTransport{{marine, marine, marineAT},
                                     {bugInfantry, bugAntiInfantry, bugArtillery, bugBigTank}};

constexpr ByFaction kShips{{cruiser}, {bugBoat}};
// The first row that holds the enemy's id wins, so an id belongs in one row; a second entry
// further down would have no effect. An id in no row, such as destroyer, gets the faction's
// initial unit. A Terran HQ that sees a tank draws from marineAT, tank, chopper and bomber.
constexpr Counter kGroundCounters[] = {
    {{marine, marineAT}, {{marine, terranAPC, mechWalker}, {bugInfantry, bugAntiInfantry, bugInfector}}},
    {{terranAPC, bugSubAPC},
     {{marineAT, mechWalker, mechArtillery, tank}, {bugAntiInfantry, bugArtillery, bugBigTank}}},
    {{mechWalker, mechArtillery, mechSAM},
     {{mechWalker, mechArtillery, tank, chopper}, {bugAntiInfantry, bugArtillery, bugBigTank, bugFlyier}}},
    {{tank}, {{marineAT, tank, chopper, bomber}, {bugBigTank, bugFlyier, bugArtillery}}},
    {{chopper, bomber, bugFlyier}, {{mechSAM, chopper}, {bugArtillery, bugFlyier}}},
    {{cruiser, bugBoat}, {{mechArtillery}, {bugArtillery}}},  // inland; on the coast ships answer ships
    {{bugInfantry, bugRepair}, {{marine, terranAPC, mechWalker}, {bugInfantry, bugAntiInfantry}}},
    {{bugAntiInfantry, bugInfector},
     {{mechWalker, mechArtillery, tank, chopper}, {bugAntiInfantry, bugArtillery, bugBigTank}}},
    {{bugArtillery}, {{mechArtillery, tank, mechWalker}, {bugAntiInfantry, bugArtillery, bugBigTank}}},
    {{bugBigTank}, {{tank}, {bugBigTank}}},
    {{bugSpiker}, {{marine, terranAPC, mechWalker}, {bugInfantry, bugSpiker, bugAntiInfantry}}},
};

// Read like the ground table, but an id without a row falls back to kAnyAircraft.
constexpr Counter kAirCounters[] = {
    {{cruiser, engineer, airTransport, jetFighter, bugAntiInfantry, bugArtillery, bugBigTank, bugBoat},
     {{engineer}, {bugArtillery}}},
    {{attackPlane, bugFlyier}, {{engineer, attackPlane}, {bugArtillery, bugFlyier}}},
};
constexpr ByFaction kAnyAircraft{{attackPlane, cruiser, jetFighter}, {bugFlyier, bugAntiInfantry}};
constexpr Pool kAnyShip{superCarrier, destroyer, destroyer, destroyer, submarine, submarine, submarine};

// Both ends are included: a row from 5 to 6 covers missions 5 and 6.
struct MissionLimit {
    int firstMission, lastMission;
    Pool allowed;
};

// A mission that no row covers, such as 10, allows every unit. Rows for 4 to 7 and 26 list bug ids
// and those for 21 to 25 Terran ones, so an owner of the other faction is refused there after its
// opening.
constexpr MissionLimit kMissionLimits[] = {
    {4, 4, {bugInfantry, bugAntiInfantry}},
    {5, 6, {bugInfantry, bugAntiInfantry, bugArtillery, bugSpiker, bugInfector}},
    {7, 7, {bugInfantry, bugAntiInfantry, bugArtillery, bugFlyier, bugSpiker, bugInfector}},
    {21, 22, {marine, marineAT, terranAPC, mechWalker}},
    {23, 23, {marine, marineAT, terranAPC, mechWalker, mechArtillery}},
    {24, 24, {marine, marineAT, terranAPC, mechWalker, mechArtillery, mechSAM, chopper}},
    {25, 25, {marine, marineAT, terranAPC, mechWalker, mechArtillery, mechSAM, tank, chopper}},
    {26, 26, {bugInfantry, bugAntiInfantry, bugArtillery, bugFlyier, bugSpiker, bugInfector}},
};

// The answer points into the table, so the table must outlive it; the constant ones above do. Null
// means that no row lists the enemy.
const ByFaction* CounterTo(UnitId enemy, std::span<const Counter> table) {
    const auto row = std::ranges::find_if(table, [&](const Counter& counter) { return counter.against.Has(enemy); });
    return row != table.end() ? &row->picks : nullptr;
}

}  // namespace

bool Location::CanRecruitHere() const { return IsHQ() && !generator.units.HasGroundUnitHere(myPoint); }

// Settles what to buy and how urgently, but spends nothing; ExecuteTask does that. The first case
// that fits wins: an enemy in sight, then an easy player short of money, then an easy player that
// saves by chance, then the general pools.
void Location::AssignTasks() {
    const PlayerInfo* found = generator.players.Find(belongToPlayer);
    if (!found) return;  // a neutral location, or one whose owner left the game, plans nothing
    const PlayerInfo& owner = *found;
    const bool isEasy = owner.cpuDifficlty == Difficulty::Easy, isHard = owner.cpuDifficlty == Difficulty::Hard;
    Dice& dice = generator.dice;
    // Sets both fields together, so that a new task never runs with the priority of an older one.
    const auto plan = [&](Task task, Priority priority = Priority::Now) {
        currentTask = task;
        taskPriority = priority;
    };

    // Tested before the saving rules, so even a poor easy player plans a reply to an enemy;
    // whether it can pay is left to ExecuteTask.
    if (!listOfEnemyUnitsOnSight.empty() && CanRecruitHere()) {
        possibleUnitToRecruit =
            GetPossibleUnitToRecruitGround(owner.faction, dice.RandomItem(listOfEnemyUnitsOnSight)->UNIT_ID);
        return plan(Task::Buy);
    }
    // The price of a tank is the yardstick for bug players too.
    if (isEasy && owner.currentCredits < generator.prices.GetPrice(tank)) {
        if (!CanRecruitHere()) return plan(Task::Save);
        possibleUnitToRecruit = kCheap.Draw(owner.faction, dice);
        return plan(Task::Buy);
    }
    // The dice are rolled first, whatever the difficulty; moving the roll behind the other tests
    // would shift every later result. An easy player with 1350 credits saves unless the roll is 0,
    // and one with 1351 goes on.
    if (dice.Range(0, 3) != 0 && isEasy && owner.currentCredits <= 1350) return plan(Task::Save);
    // The earlier plan stays in place here. ExecuteTask tests the cell again, so that old plan
    // buys nothing while the HQ is blocked.
    if (!CanRecruitHere()) return;

    // Units for a waiting transport take precedence over the difficulty and shore pools.
    if (generator.transports.HasNearbyAirTransport(*this)) {
        possibleUnitToRecruit = kForAirTransport.Draw(owner.faction, dice);
    } else if (owner.faction == Faction::Terran) {
        possibleUnitToRecruit =
            isHard ? GetPossibleUnitToRecruitTerranHard() : GetPossibleUnitToRecruitTerranEasyNormal();
    } else {
        possibleUnitToRecruit = isHard ? GetPossibleUnitToRecruitBugHard() : GetPossibleUnitToRecruitBugEasyNormal();
    }
    // With exactly 1750 credits a player that is not hard still gets Sometimes, which ExecuteTask
    // carries out on a roll of 0.
    plan(Task::Buy, isHard || owner.currentCredits > 1750 ? Priority::Now : Priority::Sometimes);
}

// A hard player may run into debt. In the campaign only its opening costs anything.
void Location::ExecuteTask() {
    Dice& dice = generator.dice;
    if (currentTask == Task::Save || taskPriority == Priority::None) return;
    if ((taskPriority == Priority::Sometimes && dice.Range(0, 4) != 0) || !CanRecruitHere()) return;

    PlayerInfo* found = generator.players.Find(belongToPlayer);
    if (!found) return;
    PlayerInfo& owner = *found;
    const bool isHard = owner.cpuDifficlty == Difficulty::Hard;
    // PlayCpuTurn empties listOfUnits before the first round of recruiting and BriefUnits refills
    // it afterwards, so the first round starts counting from zero and the second counts the
    // briefed units.
    const bool isOpening = isHard && generator.turnCounter <= 2 && owner.listOfUnits.size() <= 1;
    // Replaces whatever AssignTasks had picked, so the price below has to be looked up after this
    // line.
    if (isOpening) possibleUnitToRecruit = GetInitialUnit(owner.faction);
    const int price = generator.prices.GetPrice(possibleUnitToRecruit);
    // Outside the campaign, a hard player with 300 credits and a price of 500 buys on a roll of 0
    // and ends at -200. In the campaign the credits are still compared, though a later purchase
    // takes none.
    if (!isOpening && owner.currentCredits < price && !(isHard && dice.Range(0, 3) == 0)) return;
    // The mission limits are tested in the other branch, so they bind neither the opening unit nor
    // a game outside the campaign.
    if (isOpening || !generator.settings.IsCampaign()) {
        owner.currentCredits -= price;
    } else if (!CanRecruitThisUnit(possibleUnitToRecruit)) {
        return;
    }
    generator.unitPool.RecruitUnit(possibleUnitToRecruit, myPoint, belongToPlayer);
}

// A ship in sight of a coastal HQ is answered with a ship. Inland the same enemy goes through the
// table, whose row for ships gives artillery.
UnitId Location::GetPossibleUnitToRecruitGround(Faction faction, UnitId id_enemy_onSight) const {
    const bool bySea = IsOneOf(id_enemy_onSight, cruiser, bugBoat) && generator.units.HasNearbyWaterTile(myPoint);
    const ByFaction* picks = bySea ? &kShips : CounterTo(id_enemy_onSight, kGroundCounters);
    return picks ? picks->Draw(faction, generator.dice) : GetInitialUnit(faction);
}

UnitId Location::GetPossibleUnitToRecruitAir(Faction faction, UnitId id_enemy_onSight) const {
    const ByFaction* picks = CounterTo(id_enemy_onSight, kAirCounters);
    return (picks ? *picks : kAnyAircraft).Draw(faction, generator.dice);
}

// The faction has no name because both sides draw from the same pool. A destroyer is answered with
// a destroyer without a draw.
UnitId Location::GetPossibleUnitToRecruitNaval(Faction, UnitId id_enemy_onSight) const {
    return id_enemy_onSight == destroyer ? destroyer : kAnyShip.Draw(generator.dice);
}

UnitId Location::GetPossibleUnitToRecruitTerranHard() const { return kTerranHard.Draw(*this); }

UnitId Location::GetPossibleUnitToRecruitTerranEasyNormal() const { return kTerranEasyNormal.Draw(*this); }

UnitId Location::GetPossibleUnitToRecruitBugHard() const { return kBugHard.Draw(*this); }

UnitId Location::GetPossibleUnitToRecruitBugEasyNormal() const { return kBugEasyNormal.Draw(*this); }

// Each row must either not cover the mission or allow the unit. In mission 23 a tank fails,
// because the row for 23 covers it and does not list it; in mission 10 it passes, because no row
// applies.
bool Location::CanRecruitThisUnit(UnitId unit_ID) const {
    const int mission = generator.settings.indexOfMissionSelected;
    return std::ranges::all_of(kMissionLimits, [&](const MissionLimit& limit) {
        return mission < limit.firstMission || mission > limit.lastMission || limit.allowed.Has(unit_ID);
    });
}

UnitId Location::GetInitialUnit(Faction faction) { return faction == Faction::Terran ? marine : bugInfantry; }
