// A unit on the board. Its object is pooled: after its death it is switched off and later becomes another unit.
//
// A CPU turn waits for canPassToTheNextUnit, so every way out of an order sets that flag or starts something that will.
// Each group of operations below has a source file of its own.
#pragma once

#include "board/concern.h"
#include "board/lazy_look.h"
#include "platform/hex/hex_search.h"
#include "units/altitude.h"
#include "units/unit_badges.h"
#include "units/unit_data.h"
#include "units/unit_rig.h"

class RecordReader;

// Declared without its values. A scoped enum has int beneath it unless told otherwise, so the full
// definition must keep to int.
enum class Effect;

class UnitCharacter final : public Component, public UnitData {
public:
    enum class Task { None = 0, FallBack = 1, Defend = 2, Attack = 3, Raid = 4 };
    // When Refused comes from Release, canPassToTheNextUnit has already been set.
    enum class Order { Refused = 0, Moving = 1, Attacking = 2 };

    // Keeps a reference to the generator, which must outlive the unit. listOrder belongs to the
    // object and stays the same when another unit takes it over.
    UnitCharacter(SceneObject& object, MapGenerator& generator, int listOrder);

    // unit_character.cpp
    void SetNewUnit(UnitId IdOfUnit);
    // Draws a new random id of six characters, the one that SetTheMine hands to the cell.
    void SetInternalID();
    // Sets point, layer order and position together, whereas SetPoint alone leaves the object
    // where it was.
    void PlaceOn(const WalkableCell& cell);
    void SetPoint(HexPoint point);  // the only way to change myPoint
    // Leaves the unit without moves or attacks; ResetActionPoints is what fills them up.
    void SetUnitStartingValues();
    void SetUnitsStartFromTheBeginningOfGame();
    void ResetCharacterSpritesAndValues();
    // Shows the effect alone: IsSelected reads generator.selection, which this does not touch.
    void SelectUnit() { UnitSelectionEffect.SetShown(true); }
    void DeselectUnit();
    void CheckOutOfMoves();
    // Compares with the human player in turn, and so decides whether heal numbers and the capture
    // effect are shown.
    bool IsCurrentPlayers() const;
    bool IsSelected() const;
    // Looked up from myPoint at each call. A routine that waits must keep the reference if it
    // means the cell it began on, as SetTheMine does.
    WalkableCell& Cell() const;
    int GetNumberInGrid() const { return numberInGrid; }
    int GetLayerOrderValue() const { return myLayerOrder; }
    void SetLayerOrder(int value) { myLayerOrder = value; }

    // unit_record.cpp
    std::string GetObjectInSaveFormat() const;
    void ReadRecord(const RecordReader& record);

    // unit_presentation.cpp
    void DisableAllSprites() { rig.SetShown(false); }
    void SetUnitSprites(bool isShowingBodyA);
    bool IsVisible() const { return rig.IsShown(); }
    void ShowCharacter();
    void HideCharacter();
    void SetPlayerColor(Color color);
    void SetUnitInfo();
    void ShowVeterancyAndOtherStats();
    void RefreshActionPointsUI();
    void SetEffectsOfDamage();
    void SetUnitToSide(int degrees);
    void SetScale();
    void SetLayerOrder();
    void SetMovingAnimation(bool value) { rig.SetMoving(value); }
    void ResetAnyAnimation() { rig.HideWeaponEffects(); }
    // Brings back the ready plate and the full-strength digits that CheckOutOfMoves took away.
    void ResetColors() { badges.isSpent = false; }
    void SetMovingSounds(bool throughForest) const;
    void SetCaptureSounds() const;

    // unit_movement.cpp
    Order MoveTo(HexPoint thisPoint);
    Order MoveNPCTo(HexPoint thisPoint);
    Order SwapTo(HexPoint thisPoint);
    // The path is taken by value, because the routine goes on after the caller's own path may be
    // gone.
    FrameRoutine MoveCharacter(HexPath path, bool isSwap = false);
    void JumpTo(HexPoint thisPoint) { object.StartRoutine(JumpToHere(thisPoint)); }
    bool IsMoveLeftOrRight(HexPoint from, HexPoint to) const;
    bool IsMoveTopOrBot(HexPoint from, HexPoint to) const;
    bool MineIsSameTeam() const;
    // Opens the private AfterStep to callers outside the class.
    void AfterHitByMineCheckMoves() { AfterStep(); }

    // unit_transport.cpp
    void EnterThisGroundTransport(HexPoint thisPoint);
    void EnterThisAirTransport(HexPoint thisPoint);
    void DeployUnitFromTransport(HexPoint thisPoint);
    Order MoveOutToDeployFromAirTransport(HexPoint thisPoint);
    FrameRoutine MoveCharacterToEnter(HexPoint thisPoint);
    FrameRoutine MoveCharacterToExit(HexPoint thisPoint);
    void MovePossibleUnitsBeingTransported();
    void KillAllUnitsBeingTransported();
    void EnterUndergroundMode();
    void ExitUndergroundMode();

    // unit_combat.cpp
    UnitCharacter* SearchForAttackOpportunity();
    bool IsGoodToCounter(const UnitCharacter& possibleEngagedUnit) const;
    void AttackEnemyUnit(UnitCharacter& engagedUnit);
    void AttackEnemyWithCruiseMissile(UnitCharacter& engagedUnit);
    int GetAttack(const UnitCharacter& engagedUnit) const;
    int GetDefendingBonus(HexPoint attackPoint) const;
    bool ThisUnitMatchesMyAttackRangeAndCallAttack(const UnitCharacter& engagedUnit) const;
    void KillCounterAChievemnets(const UnitCharacter& engagedUnit) const;

    // unit_choreography.cpp
    void SetAttackAnimations(UnitCharacter& engagedUnit) { object.StartRoutine(AttackAnimations(engagedUnit)); }
    void SetCruiseMissileAttackAnimation(UnitCharacter& engagedUnit) {
        object.StartRoutine(CruiseMissileAttackAnimations(engagedUnit));
    }

    // unit_damage.cpp
    void GetHitByValue(int value, bool isExplosiveRound, bool isAcid);
    void SetHitNumber(int hitValue);
    void CheckForDeathEffect(const UnitCharacter* unitThatAttackedMe, bool isHighExplosive, bool isAcid);
    void DeathByNullAlternate(bool isHighExplosive, bool isAcid);
    void RefreshAfterBattle();  // after any loss of health; this is where a unit dies
    void DisableObject();

    // unit_actions.cpp. None of them tests whether it is allowed.
    void ResetActionPoints();
    void SetPlague(int whoPutThePlague);
    // Does nothing at zero health, and otherwise ends the plague too.
    void RestoreHealth(int healthToRestore);
    void SetHealNumber(int healthValue);
    void RepairThisUnit(UnitCharacter& engagedUnit);
    void SetMine();
    void SetSmoke();
    void SetToCaptureLocation();
    void AbandonCapture();
    void BuildRoad();
    void SetCommander();
    void ReloadAmmo();
    void RefillFuel();

    // rules/cpu/cpu_unit.cpp
    void AssignTasks();
    void ExecuteTask();
    bool CanGetToTheDestination(HexPoint target) const { return CanGetToTheDestinationFrom(myPoint, target); }
    bool CanGetToTheDestinationFrom(HexPoint from, HexPoint target) const;
    bool CanGetToTheNavalDestination(HexPoint target) const;
    HexPoint GetBestPointUpForTheDestination(HexPoint target) const;
    void RecruitAirUnitFromAircraftCarrier();

    MapGenerator& generator;
    const int listOrder;  // rises along the board's list
    // Whoever keeps a pointer can note this and compare later: if it was 3 and is now 4, the
    // object has become another unit.
    int life = 0;         // counts the units that this object has been
    HexPoint myPoint;
    // The grid index of myPoint, written with it in SetPoint; changing either alone would break
    // the pair.
    int numberInGrid = 0;
    int myLayerOrder = 0;

    PointList pointsWithVisibility;
    UnitList listOfEnemyUnitsOnSight;  // as of the start of its CPU owner's turn
    bool willSetOutOfSight = false;
    bool canPassToTheNextUnit = false;
    // Raised at the end of both animation routines, even for a type that has no cues, so a wait on
    // it does not hang.
    bool hasFinishedAttackAnimations = false;

    Task currentTask = Task::None;
    Location* LocationToRaid = nullptr;
    bool couldNotFindAGoodAction = false;
    bool isTransportingToAttack = false;

    // Must stay declared above rig and the looks: members are initialised in this order, and those
    // are built on its object.
    Altitude& altitude;
    UnitRig rig;
    UnitBadges& badges;
    // The first two hang from the unit's own object, at its feet; the others hang from Body and
    // move with it.
    LazyLook UnitSelectionEffect, CapturingEffect, plaguedEffect, DamagedEffect, HeavyDamageEffect, BugUnitDamageEffect;

private:
    // An incomplete type is enough for the declarations below, even where it is passed by value.
    struct Blow;

    // Zeroes the counters but leaves the plate as it is; CheckOutOfMoves also marks the unit as
    // spent.
    void EndTurn();
    void HideDamageLooks();
    void RefreshMoveMarkers();
    Order Release();

    std::optional<HexPath> FindPathTo(HexPoint goal) const;
    Order Walk(HexPath path, bool isSwap = false);
    Order MoveNextTo(HexPoint goal);
    Vec2 StepOnto(HexPoint point);
    void FaceAlong(HexPoint from, HexPoint to);
    void TurnFigureTo(HexPoint point);
    FrameRoutine Glide(Vec2 position);
    FrameRoutine JumpToHere(HexPoint thisPoint);
    void AfterStep();
    bool TriggerMine();
    void CaptureInPassing();
    void FinishMove(bool hasHitMine);

    void Board(UnitCharacter& transport);
    void Disembark();
    FrameRoutine Tunnel(std::string_view state, float seconds);

    bool AttackAnyTarget();
    FrameRoutine AttackUnit(UnitCharacter& engagedUnit);
    FrameRoutine AttackUnitWithCruiseMissile(UnitCharacter& engagedUnit);
    FrameRoutine AwaitAndSettle(UnitCharacter& engagedUnit, Blow blow);
    void Settle(UnitCharacter& engagedUnit, const Blow& blow);
    void SpendAttack();
    FrameRoutine AttackAnimations(UnitCharacter& engagedUnit);
    FrameRoutine CruiseMissileAttackAnimations(UnitCharacter& engagedUnit);

    void Die();
    void PlayDeathEffects();
    void PlayOnBody(Effect effect) const;
    FrameRoutine SetFadeOutDeath();
    void SufferPlague();
    FrameRoutine SetTheMine();

    bool Resupply();
    void HeadFor(Location& location);
    void RaidOverLand();
    void RaidWithoutRoute(const Location& target);
    void RaidBySea();
    void FerryInfantry();
    void LeaveTransportNearTarget();
    void MoveOrRelease(HexPoint point);
    void StepAside();
};
