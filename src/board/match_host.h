// How a match reaches whoever presents it. The match knows no panels: a whole one runs with these calls ignored.
// What changes from click to click (the action menu, armed modes, jump mode) is not announced; the host reads it.
#pragma once

#include "common/game_mode.h"
#include "platform/geometry.h"
#include "units/unit_type.h"

class Location;

class MatchHost {
public:
    virtual ~MatchHost() = default;

    virtual void RefreshTopPanel() = 0;
    virtual void SetUnitsInfoPanel(bool shown) = 0;
    virtual void RefreshUnitsInfoPanel() = 0;  // there may be no selected unit
    virtual void RefreshScorePanel() = 0;
    virtual void OpenRecruitUnitsHQPanel(Location& location) = 0;
    virtual void MoveCameraTarget(Vec2 position) = 0;

    virtual void OnTurnEnded() = 0;
    virtual void OnCpuTurn(int playerNumber) = 0;

    // A human's turn begins. The host must answer, sooner or later, by setting TurnCycle::canContinueStartingTurn.
    virtual void SetInfoPlayerTurnPanel() = 0;

    // For the current human. Either may come more than once.
    virtual void SetDefeat() = 0;
    virtual void SetVictory() = 0;

    virtual void CountKill(Faction killersFaction, TypeOfUnit killersClass) = 0;
};
