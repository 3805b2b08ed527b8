// Announces a human's turn, and then lets the turn cycle go on. Between humans who are not allies a black screen hides
// the board and the HUD until the next one presses the start button.
#pragma once

#include "game/hud/hud_part.h"
#include "platform/scene/frame_routine.h"

class TurnBanner : HudPart {
public:
    explicit TurnBanner(GameManager& manager);

    void SetInfoPlayerTurnPanel();
    void PressStartTurnOfHumanPlayer();

    void Hide();  // the turn cycle still gets its answer
    void Stop();  // and here it does not

private:
    void Open(bool withStartButton);
    void LetTurnBegin();
    FrameRoutine SetPlayerTurnPanelOut();
    FrameRoutine PutNewTurnForHumanWithBlackFader();
    FrameRoutine AfterPressStartTurn();

    ui::Element& CurrentPlayerTurnPanel;
    ui::Image& blackScreen_;
    ui::Image& glow_;
    ui::Image& banner_;
    ui::Image& emblem_;
    ui::Element& words_;
    ui::Text& name_;
    ui::Text& call_;
    theme::Button& startButton_;
    bool isHandingOver_ = false;  // the HUD and the camera are still the last human's
};
