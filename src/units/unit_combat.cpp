// An attack is decided whole in its first frame. The choreography then plays, and only after it do the dead fall.
#include "board/map_generator.h"

// Who died is noted with the blow: other attacks may land on either unit before this one is settled.
struct UnitCharacter::Blow {
    int totalDamageDoneToDefender = 0;
    int totalDamageDoneToAttacker = 0;
    bool wasAttackedBack = false;
    bool isCruiseMissile = false;
    bool defenderDied = false;
    bool attackerDied = false;
};

namespace {

// Bit n belongs to the class whose enum value is n, because IsGoodToCounter shifts by that value:
// infantry is 2, so its bit is 4. A new class needs its bit in the matching place.
constexpr unsigned kHeavy = 1, kLight = 2, kInfantry = 4, kAir = 8, kNaval = 16;  // a bit per TypeOfUnit
constexpr unsigned kSurface = kHeavy | kLight | kInfantry | kNaval;

constexpr std::pair<UnitId, unsigned> kPreferredTargets[] = {
    {UnitId::marine, kInfantry | kAir},
    {UnitId::marineAT, kHeavy | kLight | kNaval},
    {UnitId::terranAPC, kInfantry},
    {UnitId::mechWalker, kLight | kInfantry},
    {UnitId::mechArtillery, kSurface},
    {UnitId::mechSAM, kAir | kNaval},
    {UnitId::tank, kSurface},
    {UnitId::chopper, kSurface | kAir},
    {UnitId::bomber, kSurface},
    {UnitId::cruiser, kAir | kNaval},
    {UnitId::bugInfantry, kInfantry},
    {UnitId::bugSubAPC, kInfantry},
    {UnitId::bugAntiInfantry, kLight | kInfantry | kAir},
    {UnitId::bugArtillery, kSurface | kAir},
    {UnitId::bugBigTank, kSurface},
    {UnitId::bugFlyier, kLight | kInfantry | kNaval},
    {UnitId::bugBoat, kNaval},
    {UnitId::bugSpiker, kLight | kInfantry},
    {UnitId::bugInfector, kLight},
};

void SpendAmmunition(UnitCharacter& unit, int rounds) {
    // The floor matters when a cruise missile asks for 15 rounds at once: a unit with 6 left ends
    // at 0, not at -9.
    if (!unit.generator.settings.unlimitedAmmunition) unit.currentAmmo = std::max(0, unit.currentAmmo - rounds);
}

void PassPlague(const UnitCharacter& from, UnitCharacter& to) {
    if (!from.IsBugInfector() || !to.IsTerranUnit()) return;
    if (from.generator.dice.Range(0, 2) == 0 && to.currentHealth > 0) to.SetPlague(from.belongToPlayer);
}

void CountKill(const UnitCharacter& killer, const UnitCharacter& victim, bool alwaysInStatistics) {
    const Players& players = killer.generator.players;
    if (PlayerInfo* player = players.Find(killer.belongToPlayer)) ++player->kills;
    if (PlayerInfo* player = players.Find(victim.belongToPlayer)) ++player->losses;
    if (alwaysInStatistics || players.belongsToHumanPlayer(victim)) killer.KillCounterAChievemnets(victim);
}

// Runs as a routine of its own, so that Settle need not wait for the delay. It holds the sounds
// and no unit, so it does not matter what becomes of the fighters.
FrameRoutine ReportKill(Sounds& sounds) {
    co_await Seconds(0.75f);
    sounds.Play(Sound::RadioTargetDestroyedMaleSounds);
}

}  // namespace

// Returns null when no attack is possible, and calls Release itself only then. Once an attack has
// started, Release is left to RefreshAfterBattle.
UnitCharacter* UnitCharacter::SearchForAttackOpportunity() {
    UnitList candidates = generator.targets.ReturnEnemiesInReach(*this);
    // One that is already struck dead, and only waits for the blow's animation, starts nothing more.
    if (candidates.empty() || currentHealth <= 0 || IsOneOf(UNIT_ID, airTransport, bugRepair, hovercraft)) {
        Release();
        return nullptr;
    }
    generator.dice.Shuffle(candidates);
    // The list has just been shuffled, so the first match is a random one among the preferred
    // targets.
    const auto preferred =
        std::ranges::find_if(candidates, [&](const UnitCharacter* unit) { return IsGoodToCounter(*unit); });
    return preferred != candidates.end() ? *preferred : generator.dice.RandomItem(candidates);
}

bool UnitCharacter::AttackAnyTarget() {
    UnitCharacter* target = SearchForAttackOpportunity();
    if (target) AttackEnemyUnit(*target);
    return target;
}

bool UnitCharacter::IsGoodToCounter(const UnitCharacter& possibleEngagedUnit) const {
    return std::ranges::any_of(kPreferredTargets, [&](const auto& row) {
        // A marine's row is 4 | 8 = 12. Against infantry, 12 >> 2 is 3, whose lowest bit is set;
        // against heavy armour, 12 >> 0 leaves a lowest bit of 0.
        return row.first == UNIT_ID && (row.second >> possibleEngagedUnit.GetTypeOfUnitInIntFormat() & 1);
    });
}

int UnitCharacter::GetAttack(const UnitCharacter& engagedUnit) const {
    const int attack = GetAttackVs(engagedUnit.typeOfUnit);
    if (IsAirUnit()) return attack;
    const WalkableCell& cell = Cell();
    const WallSide side = GetDirectionOfTheMovementBetweenTwoPoins(myPoint, engagedUnit.myPoint);
    return attack + cell.GetAttackFromTile() + (cell.HasTerranWallFromDirection(side) ? cell.GetAttackFromWall() : 0);
}

// Rolls once for each point of defence and cover, so the same defender can absorb a different
// amount each time. Call it once per blow: a second call rolls anew.
int UnitCharacter::GetDefendingBonus(HexPoint attackPoint) const {
    int coins = GetDefense();
    if (!IsAirUnit()) {
        const WalkableCell& cell = Cell();
        const WallSide side = GetDirectionOfTheMovementBetweenTwoPoins(myPoint, attackPoint);
        coins += cell.GetCoverFromTile() + (cell.HasTerranWallFromDirection(side) ? cell.GetDefenseFromWall() : 0);
    }
    int heads = 0;
    for (; coins > 0; --coins) heads += generator.dice.Range(0, 2);
    return heads;
}

// Asks whether engagedUnit, who has just been hit, can shoot back at this unit. A victim two cells
// away does not answer, however far its own MaxAttackRange reaches, nor does one whose
// MinAttackRange is above 0.
bool UnitCharacter::ThisUnitMatchesMyAttackRangeAndCallAttack(const UnitCharacter& engagedUnit) const {
    return (engagedUnit.currentAmmo > 0 || generator.settings.unlimitedAmmunition) &&
           HexDistance(myPoint, engagedUnit.myPoint) <= 1 && engagedUnit.MinAttackRange == 0 &&
           Targets::CanTargetThisUnit(engagedUnit, *this) && !engagedUnit.IsBomber();
}

// Attacks run on the board, not on the attacker: the blow must be settled even if he falls before it lands.
void UnitCharacter::AttackEnemyUnit(UnitCharacter& engagedUnit) {
    generator.root->StartRoutine(AttackUnit(engagedUnit));
}

void UnitCharacter::AttackEnemyWithCruiseMissile(UnitCharacter& engagedUnit) {
    generator.root->StartRoutine(AttackUnitWithCruiseMissile(engagedUnit));
}

void UnitCharacter::SpendAttack() {
    // Must be cleared before the animations are set. A value left from the last attack would end
    // the wait in AwaitAndSettle at once, and clearing it later would erase the mark made for an
    // unseen shooter.
    hasFinishedAttackAnimations = false;
    // With two attacks and some moves left, the first attack keeps the moves and the second takes
    // both counts to 0. A unit without moves loses its remaining attacks as well.
    if (MaxNumberOfAttacks >= 2 && NumberOfAttacks > 1 && NumberOfMoves > 0) {
        --NumberOfAttacks;
    } else {
        NumberOfAttacks = NumberOfMoves = 0;
        if (IsSelected()) generator.ranges.ClearPossiblePointsOfMove();
    }
    RefreshActionPointsUI();
}

FrameRoutine UnitCharacter::AttackUnit(UnitCharacter& engagedUnit) {
    SpendAttack();
    Blow blow;
    // The damage comes off now, not when it is shown, so attacks begun during the animation meet
    // the reduced health. An attack of 8 against a roll of 3 takes 5; against a roll of 9 it takes
    // 0 and does not heal.
    blow.totalDamageDoneToDefender = std::max(0, GetAttack(engagedUnit) - engagedUnit.GetDefendingBonus(myPoint));
    engagedUnit.currentHealth -= blow.totalDamageDoneToDefender;
    SpendAmmunition(*this, 1);
    if (engagedUnit.myPoint != myPoint && !IsNavalUnit()) FaceAlong(myPoint, engagedUnit.myPoint);

    // Tested after the damage is subtracted, so a defender brought to 0 or below does not answer.
    blow.wasAttackedBack = engagedUnit.currentHealth >= 1 && ThisUnitMatchesMyAttackRangeAndCallAttack(engagedUnit) &&
                           !IsGuidedMissile() && !engagedUnit.IsGuidedMissile();
    if (blow.wasAttackedBack) {
        blow.totalDamageDoneToAttacker =
            std::max(0, engagedUnit.GetAttack(*this) - GetDefendingBonus(engagedUnit.myPoint));
        currentHealth -= blow.totalDamageDoneToAttacker;
        SpendAmmunition(engagedUnit, 1);
        if (!engagedUnit.IsNavalUnit())
            engagedUnit.SetUnitToSide(IsMoveLeftOrRight(engagedUnit.myPoint, myPoint) ? 180 : 0);
    }
    // A guided missile is used up by its own hit. With health at 0 it is noted as dead in
    // AwaitAndSettle and leaves play by the same path as other casualties.
    if (IsGuidedMissile()) currentHealth = 0;

    const auto perform = [&](UnitCharacter& shooter, UnitCharacter& target) {
        if (IsCurrentPlayers() || !generator.settings.hasFogOfwar ||
            generator.sight.OtherPlayerOrAlliedCharsHaveThisPoint(this, shooter.myPoint)) {
            shooter.SetAttackAnimations(target);
        } else {
            // No animation is set for a shooter out of view, so the flag is raised by hand;
            // AwaitAndSettle would otherwise go on waiting for the attacker.
            shooter.hasFinishedAttackAnimations = true;
        }
    };
    perform(*this, engagedUnit);
    if (blow.wasAttackedBack) perform(engagedUnit, *this);
    co_await AwaitAndSettle(engagedUnit, blow);
}

FrameRoutine UnitCharacter::AttackUnitWithCruiseMissile(UnitCharacter& engagedUnit) {
    // Zeroing the attacks first forces SpendAttack into its second branch, so even a unit with two
    // attacks loses its moves too.
    NumberOfAttacks = 0;
    SpendAmmunition(*this, 15);
    SpendAttack();
    // A fixed strength of 10 replaces GetAttack, so the shooter's tile, wall and veterancy play no
    // part. The target's own cell is passed as the point of attack, which keeps the shooter's
    // position out of the roll. wasAttackedBack stays false, as nobody answers this attack.
    const Blow blow{.totalDamageDoneToDefender = std::max(0, 10 - engagedUnit.GetDefendingBonus(engagedUnit.myPoint)),
                    .isCruiseMissile = true};
    engagedUnit.currentHealth -= blow.totalDamageDoneToDefender;
    if (engagedUnit.myPoint != myPoint && !IsNavalUnit()) SetUnitSprites(IsMoveTopOrBot(myPoint, engagedUnit.myPoint));
    SetCruiseMissileAttackAnimation(engagedUnit);
    co_await AwaitAndSettle(engagedUnit, blow);
}

FrameRoutine UnitCharacter::AwaitAndSettle(UnitCharacter& engagedUnit, Blow blow) {
    blow.defenderDied = engagedUnit.currentHealth <= 0;
    blow.attackerDied = currentHealth <= 0;
    // The object of a dead unit can be given to a new one, so the reference alone does not prove
    // that this is still the same fighter. An unchanged life does.
    const int myLife = life, hisLife = engagedUnit.life;
    // The attacker may fall while this waits, and his flag may then not be raised for this attack.
    // Leaving play or a changed life therefore ends the wait too.
    co_await Until([&] { return hasFinishedAttackAnimations || !isUnitGroupActive || life != myLife; });

    if (life == myLife && engagedUnit.life == hisLife) {
        Settle(engagedUnit, blow);
    } else {
        // One of the two has died meanwhile, and its object is already somebody else.
        (life == myLife ? *this : engagedUnit).RefreshAfterBattle();
        generator.turns.SearchForEndGame();
    }
}

void UnitCharacter::Settle(UnitCharacter& engagedUnit, const Blow& blow) {
    engagedUnit.SetHitNumber(blow.totalDamageDoneToDefender);
    if (blow.totalDamageDoneToAttacker > 0) SetHitNumber(blow.totalDamageDoneToAttacker);
    if (blow.defenderDied != blow.attackerDied) (blow.defenderDied ? *this : engagedUnit).UpdateXpAfterKill();
    // Plague needs an exchange of blows: an infector that is not answered infects nobody. At most
    // one of the two calls acts, since the giver must be an infector and the receiver Terran.
    if (blow.wasAttackedBack) {
        PassPlague(*this, engagedUnit);
        PassPlague(engagedUnit, *this);
    }
    RefreshActionPointsUI();
    engagedUnit.RefreshActionPointsUI();

    if (IsCurrentPlayers() && IsSelected()) {
        if (NumberOfAttacks > 0 && NumberOfMoves > 0) generator.ranges.SetPossibleTargetPointsFrom(*this);
        const bool hasRadio = generator.players.FactionOf(belongToPlayer) == Faction::Terran && !blow.isCruiseMissile;
        if (hasRadio && blow.defenderDied && !blow.attackerDied)
            generator.root->StartRoutine(ReportKill(generator.sounds));
    }
    // Goes by the noted flags, not by present health. If this blow left the defender 2 health and
    // another attack took it during the wait, no kill is counted here.
    if (blow.defenderDied) CountKill(*this, engagedUnit, blow.isCruiseMissile);
    if (blow.attackerDied) CountKill(engagedUnit, *this, blow.isCruiseMissile);
    generator.host.RefreshScorePanel();

    if (blow.attackerDied && !blow.isCruiseMissile) CheckForDeathEffect(&engagedUnit, false, false);
    if (blow.defenderDied && !blow.isCruiseMissile) engagedUnit.CheckForDeathEffect(this, false, false);
    RefreshAfterBattle();
    engagedUnit.RefreshAfterBattle();
    // Has to follow both refreshes, because it is there that the fallen go out of play and
    // isUnitGroupActive is cleared.
    if (!isUnitGroupActive || !engagedUnit.isUnitGroupActive) generator.turns.SearchForEndGame();
}

void UnitCharacter::KillCounterAChievemnets(const UnitCharacter& engagedUnit) const {
    const Faction faction = generator.players.FactionOf(belongToPlayer);
    if (faction != Faction::None && (IsCurrentPlayers() || engagedUnit.IsCurrentPlayers()))
        generator.host.CountKill(faction, typeOfUnit);
}
