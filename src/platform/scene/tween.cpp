/*
 * Moves objects along timed curves, with all of a scene's tweens in one vector. The free functions
 * take the object's present value as the start, Add replaces whatever the new tween conflicts
 * with, and Step advances the entries and writes their values back. Ending a tween only clears its
 * object pointer, so entries keep their places during a walk and are erased after it. An object's
 * tweenCount_ has to match its live entries, because IsTweening answers from it and searches stop
 * once it reaches zero.
 */
#include "platform/scene/tween.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/scene/scene.h"

namespace {

using Kind = Tweener::Kind;

float Eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutCirc: return std::sqrt(1 - rest * rest);
        // The curve alone would start at 2^-10, about 0.001, so the start is pinned to 0.
        case Ease::InExpo: return t == 0 ? 0 : std::exp2(-10 * rest);
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::Linear: break;
    }
    return t;
}

// These kinds all write the object's position, so a new one has to end any other of them, not just
// its own kind.
bool Moves(Kind kind) { return kind != Kind::Scale && kind != Kind::Alpha; }

void Start(SceneObject& object, Kind kind, Vec2 from, Vec2 to, float seconds, TweenOptions options) {
    object.scene.tweens.Add(object, kind, {from, {}, {}, to}, seconds, options);
}

}  // namespace

void TweenMove(SceneObject& object, Vec2 worldPosition, float seconds, TweenOptions options) {
    Start(object, Kind::Move, object.Position(), worldPosition, seconds, options);
}

void TweenMoveLocal(SceneObject& object, Vec2 localPosition, float seconds, TweenOptions options) {
    Start(object, Kind::MoveLocal, object.LocalPosition(), localPosition, seconds, options);
}

void TweenAlong(SceneObject& object, const Bezier& worldPath, float seconds, bool turnAlongPath) {
    object.scene.tweens.Add(object, turnAlongPath ? Kind::TurningPath : Kind::Path, worldPath, seconds, {});
}

void TweenScale(SceneObject& object, Vec2 scale, float seconds, TweenOptions options) {
    Start(object, Kind::Scale, object.Scale(), scale, seconds, options);
}

void TweenAlpha(SceneObject& object, float alpha, float seconds, TweenOptions options) {
    Start(object, Kind::Alpha, {object.Alpha(), 0}, {alpha, 0}, seconds, options);
}

bool IsTweening(const SceneObject& object) { return Tweener::IsTweening(object); }

bool Tweener::IsTweening(const SceneObject& object) { return object.tweenCount_ > 0; }

void Tweener::Add(SceneObject& object, Kind kind, const Bezier& points, float seconds, TweenOptions options) {
    if (!object.IsActiveInHierarchy()) return;
    for (size_t i = 0; i < tweens_.size() && object.tweenCount_ > 0; ++i) {
        Tween& old = tweens_[i];
        if (old.object == &object && (old.kind == kind || (Moves(old.kind) && Moves(kind)))) End(old);
    }
    tweens_.reserve(object.scene.platform.tweenCapacity);
    tweens_.push_back({&object, kind, points, seconds, options});
    ++object.tweenCount_;
    // Puts the object at the start of the path, facing the first control point, without waiting
    // for the next Step.
    if (kind == Kind::TurningPath) Apply(tweens_.back(), 0);
}

void Tweener::Cancel(SceneObject& object) {
    for (size_t i = 0; i < tweens_.size() && object.tweenCount_ > 0; ++i) {
        if (tweens_[i].object == &object) End(tweens_[i]);
    }
}

void Tweener::Step(float dt) {
    for (Tween& tween : tweens_) {
        if (!tween.object) continue;
        tween.elapsed += dt;
        const float time = tween.elapsed - tween.options.delay;
        if (time < 0) continue;
        // A leg is one trip in one direction: no loops make 1 leg, two loops make 4.
        const auto legs = static_cast<float>(std::max(1, 2 * tween.options.pingPongLoops));
        // The small margin ends a tween whose summed frame times fall just short. With zero
        // seconds this is true at once, so the division below is not reached.
        const bool finished = time > tween.seconds * legs - 1e-4f;
        // With one loop of 1 second each way, time 1.25 gives phase 1.25 and so t = 0.75 on the
        // way back. When finished, 1 leg gives phase 1, the exact end, and an even number gives 0,
        // the start.
        const float phase = std::fmod(finished ? legs : time / tween.seconds, 2.f);
        Apply(tween, Eased(tween.options.ease, phase > 1 ? 2 - phase : phase));
        if (finished) End(tween);
    }
    std::erase_if(tweens_, [](const Tween& tween) { return !tween.object; });
}

void Tweener::Apply(const Tween& tween, float t) {
    SceneObject& object = *tween.object;
    const auto& [from, nearFrom, nearTo, to] = tween.points;
    const Vec2 value = t == 1 ? to : Lerp(from, to, t);
    switch (tween.kind) {
        case Kind::Move: return object.SetPosition(value);
        case Kind::MoveLocal: return object.SetLocalPosition(value);
        case Kind::Scale: return object.SetScale(value);
        case Kind::Alpha: return object.SetAlpha(value.x);
        case Kind::Path:
        case Kind::TurningPath: {
            const Vec2 middle = Lerp(nearFrom, nearTo, t);
            // Repeated interpolation of the cubic curve: the point lies between behind and ahead,
            // and the line through these two is the tangent there.
            const Vec2 behind = Lerp(Lerp(from, nearFrom, t), middle, t), ahead = Lerp(middle, Lerp(nearTo, to, t), t);
            object.SetPosition(t == 1 ? to : Lerp(behind, ahead, t));
            // Where the two coincide there is no direction, and the object keeps its rotation.
            if (tween.kind == Kind::TurningPath && ahead != behind) object.SetRotation(AngleOf(ahead - behind));
        }
    }
}

void Tweener::End(Tween& tween) { --std::exchange(tween.object, nullptr)->tweenCount_; }
