/*
 * Works out what the selected unit could do with a clicked cell, then runs the entry that the
 * player picks. Open only adds entries, so ClearEntries has to come before it. Choose does this
 * again at the moment of the choice and dispatches only if the entry is still offered. The actions
 * work on point_ and the current selection, and ActionSwapPositions also relies on a flag left by
 * OfferOwn. A unit must be selected throughout, as the pointer is dereferenced without a test.
 */
#include "rules/action_menu.h"

#include "board/map_generator.h"

using enum MenuEntry;

// The swap flags must go too: OfferOwn writes each of them only when it finds a unit on that
// layer, so an old true could survive. point_ is kept, since Choose opens the menu on it again.
void ActionMenu::ClearEntries() {
    entries_.reset();
    isShown_ = isToSwapAGroundUnit = isToSwapAAirUnit = false;
}

void ActionMenu::Offer(MenuEntry entry, bool withCancel) {
    entries_.set(static_cast<size_t>(entry));
    if (withCancel) entries_.set(static_cast<size_t>(CancelAction));
    isShown_ = true;
}

// point_ is set first because all the Offer methods read it. OfferOwn comes before the others, as
// it reports isShown_ and would otherwise count their entries as its own. Moves and boarding alone
// do not make the click wait, so their entries can be on offer while this returns false.
bool ActionMenu::Open(HexPoint point) {
    const UnitCharacter& selected = *generator.selection.selectedUnit;
    point_ = point;
    const bool hasOwn = OfferOwn(selected), hasEnemy = OfferAttacks(selected);
    OfferMoves(selected);
    OfferBoarding(selected);
    // Repairing depends on the attacks left, not on the moves.
    const bool canRepair = (selected.CanRepairAllGround() || selected.IsTerranAPC()) && selected.NumberOfAttacks > 0 &&
                           Holds(generator.ranges.pointsOfPossibleRepair, point);
    if (canRepair) Offer(RepairUnit);
    return hasOwn || hasEnemy || canRepair;
}

// The player's own units and HQ on the cell.
bool ActionMenu::OfferOwn(const UnitCharacter& selected) {
    const UnitQueries& units = generator.units;
    // The neighbour test is cheap and comes first, so the path searches of the swap test run only
    // for adjacent units.
    const auto canSwapWith = [&](const UnitCharacter& other) {
        return UnitQueries::IsThisUnitNeighbourOfThis(selected, other) &&
               generator.access.TheseNeighboursCanSwap(selected, other);
    };
    bool canMoveThere = true;
    if (units.HasPlayerGroundUnitHereButNotUnderground(point_)) {
        const UnitCharacter& other = *units.GetUnitGroundWithPointNotUnderground(point_);
        groundUnitClass_ = other.typeOfUnit;
        Offer(other.IsNavalUnit() ? SelectNavalUnit : SelectGroundUnit);
        // A land unit shares the surface with anything found there, but a ship shares it only with
        // another ship. So a ship can neither swap with a land unit nor be denied the move to an
        // HQ because of one.
        const bool sharesLayer = selected.IsGroundUnit() || (selected.IsNavalUnit() && other.IsNavalUnit());
        isToSwapAGroundUnit = sharesLayer && canSwapWith(other);
        canMoveThere = !sharesLayer;
    }
    if (units.HasPlayerAirUnitHere(point_)) {
        Offer(SelectAirUnit);
        isToSwapAAirUnit = selected.IsAirUnit() && canSwapWith(*units.GetUnitAirWithPoint(point_));
        if (selected.IsAirUnit()) canMoveThere = false;
    }
    if (isToSwapAGroundUnit || isToSwapAAirUnit) Offer(SwapPosition);
    // The HQ can always be selected. Moving there is added only if no unit of the player's already
    // fills the selected unit's layer.
    if (generator.locations.GetPlayerHQWithPoint(point_)) {
        Offer(SelectBase);
        if (canMoveThere) Offer(MoveToPlace);
    }
    return isShown_;
}

bool ActionMenu::OfferAttacks(const UnitCharacter& selected) {
    // The target list must be up to date for the selected unit; it is only looked up here.
    if (selected.NumberOfAttacks <= 0 || selected.IsAirTransport() ||
        !Holds(generator.ranges.pointsOfPossibleTargets, point_))
        return false;
    const UnitQueries& units = generator.units;
    const bool ground = units.HasGroundEnemyHere(point_), air = units.HasAirEnemyHere(point_);
    if (ground) Offer(AttackGroundUnit);
    if (air) Offer(AttackAirUnit);
    // An aircraft may also fly over the ground unit instead of attacking it, provided that the air
    // above is free. The next line is the same case for a ground unit beneath an aircraft.
    if (ground && selected.IsAirUnit() && !units.HasAirUnitHere(point_)) Offer(MoveToPlace);
    if (air && selected.IsGroundUnit() && !units.HasGroundUnitHere(point_)) Offer(MoveToPlace);
    return ground || air;
}

// Onto a cell that the player holds on another layer. A click elsewhere puts such a menu away, so it needs no cancel.
void ActionMenu::OfferMoves(const UnitCharacter& selected) {
    if (point_ == selected.myPoint) return;
    const UnitQueries& units = generator.units;
    const bool ground = units.HasPlayerGroundUnitHere(point_), air = units.HasPlayerAirUnitHere(point_);
    // A tank gets the move under the player's own aircraft, but not through this first case if a
    // ground unit of the player's is there too. A burrowed unit on either side brings up the entry
    // whatever else the cell holds.
    if ((selected.IsGroundUnit() && air && !ground) || (selected.IsAirUnit() && ground && !air) ||
        selected.isUnderground || units.HasUndergroundUnitHere(point_)) {
        Offer(MoveToPlace, false);
    }
}

void ActionMenu::OfferBoarding(const UnitCharacter& selected) {
    // The three tests below are independent, so one unit may be offered several transports on the
    // same cell.
    if (selected.NumberOfMoves <= 0 || !selected.canAction) return;
    const TransportQueries& transports = generator.transports;
    if (selected.IsInfantry() && selected.canEnterGroundTransportOfInfantry &&
        transports.HasSameTeamTransportGroundReady(selected, point_))
        Offer(EnterGroundUnit);
    if (selected.IsInfantry() && transports.HasSameTeamTransportAirReady(selected, point_)) Offer(EnterAirUnit);
    if (selected.IsGroundUnit() && selected.canEnterGroundLargeTransport &&
        transports.HasSameTeamLargeTransportGroundReady(selected, point_))
        Offer(EnterNavalUnit);
}

void ActionMenu::Choose(MenuEntry entry) {
    if (!Offers(entry)) return;
    // The board and the unit panel go on while the menu is open, so the offer may no longer hold.
    ClearEntries();
    // Without the clearing above, the old entries would still be set and the check below would
    // pass every time.
    Open(point_);
    if (!Offers(entry)) return ActionCancel();

    switch (entry) {
        case AttackGroundUnit: return ActionAttackGroundUnit();
        case AttackAirUnit: return ActionAttackAirUnit();
        case RepairUnit: return ActionRepairVehicle();
        case MoveToPlace: return ActionMoveTo();
        case EnterGroundUnit: return EnterGroundTransport();
        case EnterAirUnit: return EnterAirTransport();
        case EnterNavalUnit: return EnterNavalTransport();
        case SwapPosition: return ActionSwapPositions();
        case SelectGroundUnit: return ActionSelectGroundUnit();
        case SelectAirUnit: return ActionSelectAirUnit();
        case SelectNavalUnit: return ActionSelectNavalUnit();
        case SelectBase: return ActionSelectBase();
        case CancelAction:
        case Count: return ActionCancel();
    }
}

// The menu stays shown until the next frame, so whatever still runs in this one sees it as open.
void ActionMenu::ActionCancel() { generator.root->StartRoutine(CancelActionRoutine(), "CancelActionRoutine"); }

FrameRoutine ActionMenu::CancelActionRoutine() {
    co_await NextFrame();
    Hide();
    generator.abilities.CancelPromoteCommanderMode();
}

void ActionMenu::ActionSelectBase() {
    if (Location* hq = generator.locations.GetPlayerHQWithPoint(point_)) generator.host.OpenRecruitUnitsHQPanel(*hq);
    ActionCancel();
}

// Takes the unit on the surface, not a burrowed one that shares the cell.
void ActionMenu::ActionSelectGroundUnit() { Select(generator.units.GetUnitGroundWithPointNotUnderground(point_)); }

void ActionMenu::ActionSelectAirUnit() { Select(generator.units.GetUnitAirWithPoint(point_)); }

void ActionMenu::ActionSelectNavalUnit() { Select(generator.units.GetUnitNavalWithPoint(point_)); }

// If the unit has gone meanwhile, the selection stays as it was and the menu just closes.
void ActionMenu::Select(UnitCharacter* unit) {
    if (unit) generator.selection.SelectThisUnit(*unit);
    ActionCancel();
}

void ActionMenu::ActionSwapPositions() {
    UnitCharacter& selected = *generator.selection.selectedUnit;
    const UnitQueries& units = generator.units;
    // The flag tells which layer the partner is on. The pointer is not tested: Choose has just
    // reopened the menu, and the swap is offered only after the partner was found.
    UnitCharacter& partner =
        *(isToSwapAAirUnit ? units.GetUnitAirWithPoint(point_) : units.GetUnitGroundWithPointNotUnderground(point_));
    // The partner goes first, while selected.myPoint still names the cell to be vacated. In the
    // other order it could be sent to the cell on which it already stands.
    partner.SwapTo(selected.myPoint);
    selected.SwapTo(point_);
}

void ActionMenu::ActionMoveTo() {
    // An armed jump takes the click for itself; the ordinary move follows only when JumpIfArmed
    // returns false.
    if (!generator.selection.JumpIfArmed(point_)) generator.selection.selectedUnit->MoveTo(point_);
}

void ActionMenu::ActionAttackGroundUnit() { Attack(generator.units.GetUnitGroundWithPointForAttack(point_)); }

void ActionMenu::ActionAttackAirUnit() { Attack(generator.units.GetUnitAirWithPoint(point_)); }

void ActionMenu::Attack(UnitCharacter* target) {
    UnitCharacter& selected = *generator.selection.selectedUnit;
    // With no ammunition only the sound is played, and the menu stays open.
    if (!generator.settings.unlimitedAmmunition && selected.currentAmmo <= 0)
        return generator.sounds.Play(Sound::outAmmoSound);
    if (target) selected.AttackEnemyUnit(*target);
    ActionCancel();
}

// Serves ships as well, since EnterNavalTransport forwards here.
void ActionMenu::EnterGroundTransport() {
    generator.selection.selectedUnit->EnterThisGroundTransport(point_);
    ActionCancel();
}

void ActionMenu::EnterAirTransport() {
    generator.selection.selectedUnit->EnterThisAirTransport(point_);
    ActionCancel();
}

void ActionMenu::ActionRepairVehicle() {
    // The patient is looked up again by its cell; if nobody is there, nothing is repaired and the
    // menu closes.
    if (UnitCharacter* patient = generator.units.GetUnitGroundWithPointNotUnderground(point_))
        generator.selection.selectedUnit->RepairThisUnit(*patient);
    ActionCancel();
}
