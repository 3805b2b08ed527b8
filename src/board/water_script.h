// Water that slowly fades from one picture to another and back. A board has a handful of these, out of step with each
// other, and every water cell shows one of them: the sea moves at the cost of a pond.
#pragma once

#include "board/board_sprites.h"
#include "platform/scene/scene_object.h"

class WaterScript final : public Component {
public:
    WaterScript(SceneObject& object, const BoardSprites::Set<3>& waterSprites, size_t baseIndex)
        : Component(object), base(waterSprites[baseIndex]), waterSprites_(waterSprites), baseIndex_(baseIndex) {}

    FrameRoutine StartWaterFading();
    FrameRoutine SetAlphaToOne();
    FrameRoutine SetAlphaToZero();
    const Sprite* GetRandomSpriteNotEqualToParent() const;
    float OverlayAlpha() const { return object.WorldAlpha(); }

    float fadeTime = 1;
    float alphaMaxLimit = 1;
    float alphaMinLimit = 0;
    const Sprite* const base;
    const Sprite* overlay = nullptr;

private:
    const BoardSprites::Set<3>& waterSprites_;
    size_t baseIndex_;
};
