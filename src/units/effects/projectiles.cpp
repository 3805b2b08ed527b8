/*
 * Flies an object along an arc by tween while a routine waits for the landing and then switches
 * the object off.
 */
#include "units/effects/projectiles.h"

#include "units/arc.h"

void MissileMoveScript::SetTargetAndFire(float timeFactor, Vec2 missileTarget, float divisionFactorForBezier) {
    // The tween must start first, because MissileAway takes the absence of a tween for arrival.
    TweenAlong(object, Arc(object.Position(), missileTarget, divisionFactorForBezier), timeFactor * 0.1f, true);
    object.StartRoutine(MissileAway());
}

FrameRoutine MissileMoveScript::MissileAway() {
    co_await Until([&] { return !IsTweening(object); });
    object.SetActive(false);
}

FrameRoutine SpikeProjectile::MissileAway() {
    SceneObject* body = object.Find("Body");
    SceneObject* impact = object.Find("Impact");
    if (body) body->SetActive(true);
    co_await Until([&] { return !IsTweening(object); });
    // Without both children it ends like a plain missile.
    if (body && impact) {
        body->SetActive(false);
        impact->SetActive(true);
        co_await Until([&] { return !impact->IsActiveSelf(); });
    }
    object.SetActive(false);
}
