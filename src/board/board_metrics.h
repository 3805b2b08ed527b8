// The board's measures, in world units, and its limits.
#pragma once

#include "platform/geometry.h"

inline constexpr Vec2 kCellSize{128, 128};
inline constexpr Vec2 kTopFace{0, 23};  // from a cell's position to the centre of its top face
inline constexpr Vec2 kHillLift{0, 17};
inline constexpr Vec2 kCameraLift{0, 35};  // the camera is centred this far above what it is sent to

inline constexpr int kMaxMapWidth = 20;
inline constexpr int kMaxPlayers = 8;
