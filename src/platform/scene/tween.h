// Tweens change an object's position, scale or alpha over time. A new one replaces the object's running tween of the
// same property; all of them end when the object is switched off, and none starts on an object that is off.
#pragma once

#include <array>
#include <vector>

#include "platform/geometry.h"

class SceneObject;

enum class Ease { Linear, InQuart, OutCirc, InExpo, OutCubic };

struct TweenOptions {
    Ease ease = Ease::Linear;
    float delay = 0;
    int pingPongLoops = 0;  // each goes there and back
};

// Start, the control point near the start, the one near the end, and the end.
using Bezier = std::array<Vec2, 4>;

void TweenMove(SceneObject& object, Vec2 worldPosition, float seconds, TweenOptions options = {});
void TweenMoveLocal(SceneObject& object, Vec2 localPosition, float seconds, TweenOptions options = {});
void TweenAlong(SceneObject& object, const Bezier& worldPath, float seconds, bool turnAlongPath);
void TweenScale(SceneObject& object, Vec2 scale, float seconds, TweenOptions options = {});
void TweenAlpha(SceneObject& object, float alpha, float seconds, TweenOptions options = {});
bool IsTweening(const SceneObject& object);

// A scene's running tweens.
class Tweener {
public:
    enum class Kind { Move, MoveLocal, Path, TurningPath, Scale, Alpha };

    // Only paths use all four points; the others go from the value they find to the last one.
    void Add(SceneObject& object, Kind kind, const Bezier& points, float seconds, TweenOptions options);
    void Cancel(SceneObject& object);
    static bool IsTweening(const SceneObject& object);
    void Step(float dt);

private:
    struct Tween {
        SceneObject* object;  // null once it has ended
        Kind kind;
        Bezier points;
        float seconds;
        TweenOptions options;
        float elapsed = 0;
    };

    static void Apply(const Tween& tween, float t);
    static void End(Tween& tween);

    std::vector<Tween> tweens_;
};
