// The path of a jump or a projectile: each control point lies above its end by the distance over divisionFactor.
#pragma once

#include "platform/scene/tween.h"

inline Vec2 GetFirstBezierPoint(Vec2 from, Vec2 to, float divisionFactor) {
    return to + Vec2{0, Length(to - from) / divisionFactor};
}

inline Vec2 GetSecondBezierPoint(Vec2 from, Vec2 to, float divisionFactor) {
    return GetFirstBezierPoint(to, from, divisionFactor);
}

inline Bezier Arc(Vec2 from, Vec2 to, float divisionFactor) {
    return {from, GetSecondBezierPoint(from, to, divisionFactor), GetFirstBezierPoint(from, to, divisionFactor), to};
}
