/*
 * Fades an overlay picture in over the base, holds it for half a second to a second, and fades it
 * out, without end. Each round picks its overlay just as alpha is set to 0, which hides the swap.
 */
#include "board/water_script.h"

#include "platform/platform.h"
#include "platform/scene/scene.h"

FrameRoutine WaterScript::StartWaterFading() {
    for (;;) {
        overlay = GetRandomSpriteNotEqualToParent();
        object.SetAlpha(0);
        co_await SetAlphaToOne();
        co_await Seconds(object.scene.platform.cosmeticDice.Range(0.5f, 1.f));
        co_await SetAlphaToZero();
    }
}

FrameRoutine WaterScript::SetAlphaToOne() {
    while (object.Alpha() < alphaMaxLimit) {
        object.SetAlpha(object.Alpha() + object.scene.DeltaTime() / fadeTime);
        co_await NextFrame();
    }
    co_await NextFrame();
}

FrameRoutine WaterScript::SetAlphaToZero() {
    while (object.Alpha() > alphaMinLimit) {
        object.SetAlpha(object.Alpha() - object.scene.DeltaTime() / fadeTime);
        co_await NextFrame();
    }
}

const Sprite* WaterScript::GetRandomSpriteNotEqualToParent() const {
    const auto step = static_cast<size_t>(object.scene.platform.cosmeticDice.Range(1, 3));
    // A step of 1 or 2 cannot land back on the base: from base 2 of three pictures they lead to 0
    // and 1.
    return waterSprites_[(baseIndex_ + step) % waterSprites_.size()];
}
