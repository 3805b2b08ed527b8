/*
 * Runs each fade on the object's own alpha, by tween or by coroutine, and starts it afresh
 * whenever the object is switched on.
 */
#include "units/effects/fading_effects.h"

#include "platform/render/sprite_renderer.h"

void MineScript::OnEnable() { TweenAlpha(object, 0.65f, 0.5f, {.delay = 0.4f}); }

FrameRoutine BloodSpatScript::BloodFader() {
    object.SetAlpha(1);
    TweenAlpha(object, 0, 1);
    // Slightly longer than the one-second fade, so the object goes off once it is fully clear.
    co_await Seconds(1.05f);
    object.SetActive(false);
}

FrameRoutine EffectGroundFadeOut::FadeOut() {
    object.SetAlpha(1);
    TweenAlpha(object, 0, 6, {.delay = 3});
    co_await Until([&] { return !IsTweening(object); });
    object.SetActive(false);
}

void BugWeaponCharge::OnEnable() {
    SetNewColor(defaultColor);
    object.StartRoutine(SetAlphaTo());
}

void BugWeaponCharge::SetNewColor(Color newColor) {
    // The opacity goes to the object alone, because SetAlphaTo reads and raises it there.
    if (auto* sprite = object.Get<SpriteRenderer>()) sprite->paint.color = newColor.WithAlpha(1);
    object.SetAlpha(newColor.a);
}

FrameRoutine BugWeaponCharge::SetAlphaTo() {
    while (object.Alpha() < alphaMaxLimit) {
        object.SetAlpha(object.Alpha() + object.scene.DeltaTime() / fadeTime);
        co_await NextFrame();
    }
    object.SetActive(false);
}
