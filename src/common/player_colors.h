// The colours that players choose from, by PlayerInfo::currentColor.
#pragma once

#include <array>

#include "platform/geometry.h"

inline constexpr std::array<Color, 8> playerPossibleColors{{
    {0.88f, 0.18f, 0.14f},  // red
    {0.18f, 0.46f, 0.95f},  // blue
    {0.22f, 0.72f, 0.24f},  // green
    {0.62f, 0.28f, 0.88f},  // purple
    {1.00f, 0.52f, 0.10f},  // orange
    {0.98f, 0.84f, 0.16f},  // yellow
    {0.16f, 0.84f, 0.88f},  // cyan
    {0.93f, 0.93f, 0.95f},  // white
}};

inline constexpr Color kNeutralColor{0.62f, 0.6f, 0.56f};
