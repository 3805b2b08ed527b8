// Plays at random with mouse, fingers and keys, whatever the game is busy with. It mostly aims at controls, its own
// units and marked cells, since blind clicks would hardly ever start a game, let alone finish one.
#pragma once

#include "platform/render/draw_list.h"
#include "soak/trial.h"
#include "support/board_game.h"

class Monkey {
public:
    Monkey(BoardGame& game, std::uint64_t seed, Tally& tally) : game_(game), dice_(~seed), tally_(tally) {}

    void Act();  // one click, drag, key or wait

private:
    bool OneIn(int times) { return dice_.Range(0, times) == 0; }
    Vec2 AnyPixel();
    void Touch(Vec2 at);

    void PressControl();
    void PressCell();
    std::optional<HexPoint> PromisingCell(const MapGenerator& generator);
    bool PressMenuEntry();
    void Gesture();
    void StrayEvent();
    void UseKeyboard();
    void CountProgress();

    BoardGame& game_;
    Dice dice_;
    Tally& tally_;
    DrawList picture_;
    int turn_ = 1;
    bool wasDecided_ = false;
};
