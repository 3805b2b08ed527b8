// All that lies over the board during a game. It starts hidden; the calls below are the steps of a game's course, and
// the match reaches the parts through the GameManager.
#pragma once

#include "game/hud/ability_bar.h"
#include "game/hud/cpu_turn_line.h"
#include "game/hud/objectives.h"
#include "game/hud/recruit_panel.h"
#include "game/hud/score_panel.h"
#include "game/hud/top_panel.h"
#include "game/hud/turn_banner.h"
#include "game/hud/unit_actions.h"
#include "game/hud/unit_cycler.h"
#include "game/hud/unit_panel.h"

class Hud : HudPart {
public:
    explicit Hud(GameManager& manager);

    // Behind the black fader, once the board has its players. Also for a restart.
    void ShowForGame();

    // When the fader has lifted: the first banner, and the score button or the mission's objectives.
    void AnnounceFirstTurn();

    // Clears the way for the end panel, and opens the score.
    void ShowFinalScore();

    // Behind the black fader, on leaving or restarting.
    void Hide();

    void RefreshTopPanel();  // with the commander's buttons
    void OnTurnEnded();
    bool IsEndTurnShown() const;

private:
    void Stop();  // ends the banners and the CPU-turn line, and closes the recruit panel
    void Update();

    ui::Element& topLeft_;
    ui::Element& topRow_;
    ui::Element& drawers_;
    ui::Element& bottomLeft_;
    ui::Element& bottomRight_;

public:
    ui::Element& lessons;  // holds the tutorials' windows
    TopPanel topPanel;
    Objectives objectives;
    ScorePanel score;
    AbilityBar abilityBar;
    UnitCycler unitCycler;
    theme::Button& ButtonEndTurn;
    UnitActions unitActions;
    UnitPanel unitPanel;
    CpuTurnLine cpuTurnLine;
    RecruitPanel recruitPanel;
    TurnBanner turnBanner;
};
