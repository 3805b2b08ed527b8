/*
 * Turns a click on a cell into a selection, an unloading, a menu, a jump or a move. SetClickAction
 * tries the meanings in a fixed order and the first that applies ends the click, so reordering
 * them changes what a click does. Picking a unit first drops the previous one together with its
 * markers, menu and unloading, and then marks the new unit's ranges. Several steps read lists kept
 * by Ranges, which must be up to date by then.
 */
#include "rules/selection.h"

#include "board/map_generator.h"

void Selection::SetClickAction(HexPoint thisPoint) {
    selectedTile = thisPoint;
    generator.actionMenu.ClearEntries();
    // An armed mode takes the click before the selection is even looked at.
    if (generator.abilities.UseArmedMode(thisPoint)) return;

    if (!selectedUnit) {
        if (UnitCharacter* own = nullptr; generator.units.HasAnyPlayerUnitHere(thisPoint, own))
            return SelectThisUnit(*own);
        OpenEmptyHQ(thisPoint);
        return;
    }
    if (isDeployingFromTransport) return Unload(thisPoint);
    // These calls act as well as answer, so their order matters: the first that returns true keeps
    // the others from running.
    if (ReselectAtOnce(thisPoint) || generator.actionMenu.Open(thisPoint) || OpenEmptyHQ(thisPoint)) return;
    // Only a unit that can act moves; for one that cannot, what the menu offers stays on show.
    if (!selectedUnit->IsCurrentPlayers() || !selectedUnit->canAction) return;
    if (JumpIfArmed(thisPoint)) return;
    SetMoveSounds();
    selectedUnit->MoveTo(thisPoint);
}

void Selection::Unload(HexPoint point) {
    isDeployingFromTransport = false;
    // Only the markers go here; the list stays, and the next line checks the click against it.
    generator.ranges.HidePossiblePointsOfMove();
    if (Holds(generator.ranges.pointsOfPossibleMove, point)) {
        // The reference outlives the selection: SelectThisUnit first sets selectedUnit to null,
        // then picks the same transport again with fresh ranges.
        UnitCharacter& transport = *selectedUnit;
        transport.DeployUnitFromTransport(point);
        SelectThisUnit(transport);
    } else {
        // A click elsewhere calls the unloading off and brings the normal move range back.
        generator.ranges.SetPossibleMovePointsFrom(*selectedUnit);
        generator.host.RefreshUnitsInfoPanel();
    }
}

// A unit that has no move left needs no menu to make way for the next.
bool Selection::ReselectAtOnce(HexPoint point) {
    if (selectedUnit->NumberOfMoves >= 1) return false;
    const UnitQueries& units = generator.units;
    const bool ground = units.HasPlayerGroundUnitHere(point), air = units.HasPlayerAirUnitHere(point);
    const bool isMarked =
        Holds(generator.ranges.pointsOfPossibleRepair, point) || Holds(generator.ranges.pointsOfPossibleTargets, point);
    UnitCharacter* own = nullptr;
    // Only a lone unit is picked at once. With a ground and an air unit on the cell, or on an own
    // HQ, the choice is left to the steps that follow, and a marked cell still means an action on
    // it.
    if (selectedUnit->IsGroundUnit() && !isMarked && ground != air &&
        !generator.locations.GetPlayerHQWithPoint(point) && units.HasAnyPlayerUnitHere(point, own)) {
        SelectThisUnit(*own);
        return true;
    }
    return OpenEmptyHQ(point);
}

bool Selection::OpenEmptyHQ(HexPoint point) {
    Location* hq = generator.locations.GetPlayerHQWithPoint(point);
    // An HQ with one of the player's units on it is not opened, so that the click can still mean
    // the unit.
    if (!hq || generator.units.HasAnyPlayerUnitHere(point)) return false;
    generator.host.OpenRecruitUnitsHQPanel(*hq);
    generator.actionMenu.Hide();
    return true;
}

bool Selection::JumpIfArmed(HexPoint point) {
    Ranges& ranges = generator.ranges;
    if (!selectedUnit || !selectedUnit->IsBugAntiInfantry() || !ranges.isJumping) return false;
    generator.actionMenu.Hide();
    // Being in the range is not enough: the cell must also accept a ground unit at the moment of
    // the click.
    if (Holds(ranges.pointsOfPossibleMove, point) && generator.access.IsCellGroundUnitAccessible(point)) {
        ranges.isJumping = false;
        selectedUnit->JumpTo(point);
    }
    // True even when no jump took place, so the click does not go on to become a move. Jump mode
    // then stays armed for another try.
    return true;
}

void Selection::SelectThisUnit(UnitCharacter& thisUnit) {
    DeselectPreviousSelectedCharacter();
    selectedUnit = &thisUnit;
    thisUnit.SelectUnit();
    generator.host.SetUnitsInfoPanel(true);
    // Must come before the sound, which depends on whether any targets were marked.
    generator.ranges.SetPossibleMovePointsFrom(thisUnit);
    PlaySelectionSound();
}

// The menu and the unloading are the selected unit's, so they go with it.
void Selection::DeselectPreviousSelectedCharacter() {
    // The pointer is cleared before DeselectUnit runs, so whatever reads the selection from there
    // on finds none.
    if (selectedUnit) std::exchange(selectedUnit, nullptr)->DeselectUnit();
    isDeployingFromTransport = false;
    generator.host.SetUnitsInfoPanel(false);
    generator.ranges.HideAll();
    generator.actionMenu.Hide();
}

bool Selection::SelectedUnitIsBelongsToPlayer() const { return selectedUnit && selectedUnit->IsCurrentPlayers(); }

void Selection::Reset() {
    DeselectPreviousSelectedCharacter();
    selectedTile.reset();
    selectedLocation = nullptr;
    selectedSpawner = nullptr;
}

void Selection::PlaySelectionSound() const {
    // Needs a selected unit; SelectThisUnit has just set it.
    const UnitCharacter& unit = *selectedUnit;
    const auto bugSound = [&] {
        if (unit.IsBugInfantry()) return Sound::bug_select_infantrySounds;
        if (unit.IsBugArtillery()) return Sound::bug_select_artillerySounds;
        return unit.IsBugFly() ? Sound::bug_select_flySounds : Sound::bug_select_otherBugsSounds;
    };
    const auto terranSound = [&] {
        if (unit.IsGuidedMissile()) return Sound::GuidedMissileSelect;
        // Enemies in reach take precedence over the transport's own line, so the dice are rolled
        // only for an APC with no targets marked.
        if (!generator.ranges.pointsOfPossibleTargets.empty()) return Sound::RadioSelectWithEnemiesOnSightMaleSounds;
        return unit.IsTerranAPC() && generator.cosmeticDice.Range(0, 2) == 0 ? Sound::RadioSelectTransportSound
                                                                             : Sound::RadioSelectMaleSounds;
    };
    const Faction faction = generator.players.FactionOf(unit.belongToPlayer);
    // Units without a faction are silent.
    if (faction != Faction::None) generator.sounds.Play(faction == Faction::Bug ? bugSound() : terranSound());
}

void Selection::SetMoveSounds() const {
    // Needs a selected unit too. Bugs and guided missiles set off without a radio call.
    if (generator.players.FactionOf(selectedUnit->belongToPlayer) == Faction::Terran &&
        !selectedUnit->IsGuidedMissile()) {
        generator.sounds.Play(Sound::RadioMoveActionMaleSounds);
    }
}
