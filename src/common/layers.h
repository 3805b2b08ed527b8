// The board's sorting layers, back to front. assets/looks/index.json names them in the same order.
#pragma once

#include "platform/render/sorting.h"

inline constexpr Layer kGroundLayer{0};
inline constexpr Layer kRoadsLayer{1};
inline constexpr Layer kFeaturesLayer{2};
inline constexpr Layer kUnitsLayer{3};
inline constexpr Layer kEffectsLayer{4};
inline constexpr Layer kBadgesLayer{5};
inline constexpr Layer kMenuLayer{6};
