/*
 * Takes the game from one human's End Turn to the next human's turn. A click stores the camera
 * view and starts the NextTurn routine, which pays the outgoing player, runs the CPU turns in slot
 * order, readies the next human's units and waits for the banner's answer before it opens the
 * turn. Player numbers count from 1 and playersInfo from 0, so the two are one apart throughout.
 * isChangingTurn_ stays set while the routine is under way and turns further clicks away.
 */
#include "rules/turn_cycle.h"

#include "board/map_generator.h"
#include "platform/numbers.h"
#include "platform/scene/scene.h"
#include "rules/cpu/cpu_turn.h"

void TurnCycle::ClickOn_NextTurn() {
    PlayerInfo* player = generator.players.Current();
    // If nobody will play, the loop in NextTurn would skip every slot without once giving up the
    // frame, and the game would hang.
    if (isChangingTurn_ || !player || std::ranges::none_of(generator.playersInfo, &PlayerInfo::WillPlay)) return;
    canDoAnyPlayerAction = canContinueStartingTurn = false;
    const Vec2 view = generator.object.scene.camera.position;
    player->xPosCamera = view.x;
    player->yPosCamera = view.y;
    // This must run before the routine moves on, while the current player is still the one who
    // clicked.
    if (generator.options.hasAutoCapture) CaptureAutomatically();
    generator.root->StartRoutine(NextTurn());
}

void TurnCycle::CaptureAutomatically() {
    for (UnitCharacter* unit : generator.listOfUnitsCharacters) {
        if (!unit->IsCurrentPlayers() || !unit->isUnitGroupActive || unit->IsAirUnit()) continue;
        if (unit->isUnderground || unit->isBeingTransported) continue;
        // The unit is only marked here. BeginHumanTurn carries out the capture when its owner's
        // turn comes round again.
        if (generator.locations.HasLocationButNotBelongToPlayer(unit->myPoint)) unit->SetToCaptureLocation();
    }
}

FrameRoutine TurnCycle::NextTurn() {
    const int previous = generator.currentHumanPlayerIndexTurn;
    isChangingTurn_ = true;
    generator.actionMenu.ActionCancel();
    generator.selection.DeselectPreviousSelectedCharacter();
    generator.host.OnTurnEnded();
    // From player number to slot index: player 1 is paid through slot 0.
    AddCreditsToPlayerPlayer(previous - 1);
    generator.spawners.Advance();

    // With no human among the players this goes on for ever, a frame at a time.
    bool hasCompletedLoop = false;
    int number = previous;
    for (;;) {
        // With 3 slots and player 2 ending his turn, number runs 3, then 4, which wraps to 1 and
        // marks the round as complete.
        if (++number > std::ssize(generator.playersInfo)) {
            number = 1;
            hasCompletedLoop = true;
        }
        const PlayerInfo& player = *generator.players.Find(number);
        if (!player.WillPlay) continue;
        if (player.isHumanPlayer) break;
        co_await PlayCpuTurn(generator, number);
        co_await NextFrame();
    }

    BeginHumanTurn(number);
    canContinueStartingTurn = false;  // the game's opening banner may have answered in the meantime
    generator.host.SetInfoPlayerTurnPanel();
    // Actions are allowed again before the banner is answered, but isChangingTurn_ is still set,
    // so End Turn is not.
    canDoAnyPlayerAction = true;
    co_await Until([&] { return canContinueStartingTurn; });

    isChangingTurn_ = false;
    OpenHumanTurn(number != previous, hasCompletedLoop);
}

void TurnCycle::BeginHumanTurn(int playerNumber) {
    // Compare before the next line overwrites the old player, or the new one would be compared
    // with himself.
    previousHumanPlayerWasEnemy = generator.players.AreEnemies(generator.currentHumanPlayerIndexTurn, playerNumber);
    generator.currentHumanPlayerIndexTurn = playerNumber;
    for (UnitCharacter* unit : generator.listOfUnitsCharacters) {
        if (!unit->IsCurrentPlayers() || !unit->isUnitGroupActive) continue;
        unit->ResetActionPoints();
        if (!unit->isUnitGroupActive) continue;  // the plague took it
        // Healing comes before capture, so a city taken in this pass does not heal its captor
        // until a later turn.
        Heal(*unit);
        Location* location = generator.locations.GetLocationWithPoint(unit->myPoint);
        if (!unit->isCapturingLocation || !location) continue;
        unit->SetCaptureSounds();
        location->GetCaptured(*unit);
    }
}

void TurnCycle::Heal(UnitCharacter& unit) const {
    const Locations& locations = generator.locations;
    // The amounts add up: a ground unit of level 5 in its own city gets 1 + 2. Health is checked
    // anew for each, so a unit already restored takes no more.
    const auto heal = [&](int amount, bool applies) {
        if (applies && unit.currentHealth < unit.GetMaxHealth()) unit.RestoreHealth(amount);
    };
    const bool inCity =
        locations.HasPlayerTerranCityWithPoint(unit.myPoint) || locations.HasPlayerBugCityWithPoint(unit.myPoint);
    heal(4, locations.GetPlayerHQWithPoint(unit.myPoint));
    heal(1, inCity && !unit.IsAirUnit());
    heal(3, unit.isBeingTransported && generator.transports.IsMyTransportATerranAPC(unit.myTransport_ID_INTERNAL));
    heal(2, unit.veterancyLevel == 5);
}

void TurnCycle::OpenHumanTurn(bool isDifferentPlayer, bool hasCompletedLoop) {
    // Behind the black screen the start button redraws the fog. Allies get no such button, and though they see the
    // same cells, the moves badges would otherwise stay on the last human's units and never come to this one's.
    const bool isHotSeat = generator.players.GetNumberOfHumanPlayers() > 1;
    if (isDifferentPlayer && generator.settings.hasFogOfwar && !(isHotSeat && previousHumanPlayerWasEnemy)) {
        generator.sight.SetInitialLineOfSightForPlayerGroups();
    }
    // The reach drawn for a selected unit depends on its moves, which BeginHumanTurn has just
    // reset.
    if (UnitCharacter* selected = generator.selection.selectedUnit; selected && selected->IsCurrentPlayers()) {
        generator.host.RefreshUnitsInfoPanel();
        selected->NumberOfMoves >= 1 ? generator.ranges.SetPossibleMovePointsFrom(*selected)
                                     : generator.ranges.HidePossiblePointsOfMove();
    }
    // The counter goes up once a round, not once a human. With humans in slots 1 and 3, going from
    // 1 to 3 leaves it alone and going from 3 to 1 adds one.
    if (hasCompletedLoop) {
        ++generator.turnCounter;
        RefreshTiles();
    }
    PlayerInfo& player = *generator.players.Current();
    player.NextTurnForAbilities();
    generator.host.RefreshTopPanel();

    if (!isHotSeat) return;
    // A stored view of exactly zero counts as none, and the camera then goes to the player's start
    // position.
    if (const Vec2 view{player.xPosCamera, player.yPosCamera}; view != Vec2{}) {
        generator.host.MoveCameraTarget(view + kCameraLift);
    } else if (const PlayerStartPos* start = generator.startPositions.GetPlayerStartPosOfMainPlayer()) {
        generator.host.MoveCameraTarget(start->object.Position() + kCameraLift);
    }
}

void TurnCycle::AddCreditsToPlayerPlayer(int playerNumberIndex) {
    PlayerInfo& player = *generator.playersInfo[playerNumberIndex];
    const int income = GetTotalCreditsToGetNextTurn(playerNumberIndex);
    // The half is rounded down before it is multiplied: an income of 25 at a cpuDifficlty of 2
    // gives 12 * 2 = 24 on top, 49 in all. Humans get no bonus.
    const int bonus =
        player.WillPlay && !player.isHumanPlayer ? static_cast<int>(player.cpuDifficlty) * (income / 2) : 0;
    player.currentCredits = SaturatingAdd(player.currentCredits, income + bonus);
}

int TurnCycle::GetTotalCreditsToGetNextTurn(int playerNumberIndex) const {
    int income = 0;
    for (const Location* location : generator.listOfLocations) {
        if (location->belongToPlayer == playerNumberIndex + 1) income += location->creditsIncome;
    }
    return income;
}

void TurnCycle::RefreshTiles() {
    for (WalkableCell* cell : generator.cells) cell->RefreshTile();
}

void TurnCycle::SearchForEndGame() {
    const int human = generator.currentHumanPlayerIndexTurn;
    bool humanStands = false, enemyStands = false;
    // An ally's units and headquarters count for neither side, so they do not save the human from
    // defeat.
    const auto count = [&](int owner) {
        humanStands |= owner == human;
        enemyStands |= generator.players.AreEnemies(human, owner);
    };
    for (const UnitCharacter* unit : generator.listOfUnitsCharacters) {
        if (unit->isUnitGroupActive) count(unit->belongToPlayer);
    }
    // Of the locations only a headquarters keeps a side standing. A side without one lasts as long
    // as it has an active unit.
    for (const Location* location : generator.listOfLocations) {
        if (location->IsHQ()) count(location->belongToPlayer);
    }
    if (!humanStands) generator.host.SetDefeat();
    // Victory also waits for the spawners, since they may still bring enemies onto an empty board.
    if (!enemyStands && generator.spawners.AreAllOver()) generator.host.SetVictory();
}

void TurnCycle::Reset() {
    generator.turnCounter = generator.currentHumanPlayerIndexTurn = 1;
    canDoAnyPlayerAction = true;
    canContinueStartingTurn = previousHumanPlayerWasEnemy = isChangingTurn_ = false;
}

int TurnCycle::GetCurrentHumanPlayerIndexTurn() const { return generator.currentHumanPlayerIndexTurn; }
