// From one human's End Turn to the next human's turn, with every CPU turn between; and the test for the game's end.
#pragma once

#include "board/concern.h"
#include "platform/scene/frame_routine.h"

class TurnCycle : Concern {
public:
    using Concern::Concern;

    void ClickOn_NextTurn();  // ignored while the last one is still under way
    bool IsChangingTurn() const { return isChangingTurn_; }

    // Both take a slot's index, from 0.
    void AddCreditsToPlayerPlayer(int playerNumberIndex);
    int GetTotalCreditsToGetNextTurn(int playerNumberIndex) const;  // without a CPU player's bonus

    void RefreshTiles();
    void SearchForEndGame();  // for the current human
    void Reset();             // to turn 1 of player 1

    int GetCurrentHumanPlayerIndexTurn() const;
    bool CanDoAnyPlayerAction() const { return canDoAnyPlayerAction; }
    bool PreviousHumanPlayerWasEnemy() const { return previousHumanPlayerWasEnemy; }

    bool canDoAnyPlayerAction = true;
    bool canContinueStartingTurn = false;      // the turn banner's answer
    bool previousHumanPlayerWasEnemy = false;  // the banner must then hide the board

private:
    FrameRoutine NextTurn();
    void CaptureAutomatically();
    void BeginHumanTurn(int playerNumber);
    void Heal(UnitCharacter& unit) const;
    void OpenHumanTurn(bool isDifferentPlayer, bool hasCompletedLoop);

    bool isChangingTurn_ = false;
};
