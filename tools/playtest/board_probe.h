// All that the driver knows of the board.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

class Scene;

struct BoardState {
    using Cell = std::array<int, 2>;

    struct Unit {
        int x, y;
        std::string record;
    };

    int turn = 0;
    int player = 0;
    bool canAct = false;                 // clicks count and End Turn shows
    std::optional<std::string> outcome;  // "victory" or "defeat"
    std::vector<int> credits;            // by slot
    std::vector<Unit> units;             // those in play
    std::vector<std::string> locations;  // their records
    std::vector<Cell> moveCells, targetCells;
};

// Nothing outside the board scene. Before a map is loaded there, the lists are empty.
std::optional<BoardState> ReadBoardState(Scene& scene);

// Gives the middle of the cell's top face in the world; nothing when there is no such cell.
std::optional<Vec2> CentreCameraOnCell(Scene& scene, int x, int y);
