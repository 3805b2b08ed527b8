#include "playtest/board_probe.h"

std::optional<BoardState> ReadBoardState(Scene&) { return std::nullopt; }

std::optional<Vec2> CentreCameraOnCell(Scene&, int, int) { return std::nullopt; }
