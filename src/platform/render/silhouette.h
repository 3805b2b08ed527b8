// A convex outline around all that shows of a sprite. Drawing that instead of the sprite's rectangle spares the clear
// corners, which are a quarter of a hexagon's pixels and cost a rasteriser as much as any others.
#pragma once

#include <vector>

#include "platform/geometry.h"
#include "platform/render/bitmap.h"

// Its corners counter-clockwise, from 0 to 1 from the bottom left; none when there is little to spare. They make a
// ladder of quads, whose rungs join the first corner to the last, the second to the last but one, and so on.
std::vector<Vec2> FindSilhouette(const Bitmap& rgba);
