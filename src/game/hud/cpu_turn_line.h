// The pulsing line that names the CPU player who is moving.
#pragma once

#include "game/hud/hud_part.h"

class AlphaFader;

class CpuTurnLine : HudPart {
public:
    explicit CpuTurnLine(GameManager& manager);

    void Show(int playerNumber);
    void Hide();
    void Update();  // makes room for the tile info

private:
    void Redraw();

    ui::Element& plate_;
    AlphaFader& CurrentPlayerTurnText;
    int playerNumber_ = 0;
};
