// Effects that do no more than fade. Each starts when its object is switched on; all but the mine switch it off again.
#pragma once

#include "platform/scene/scene_object.h"

// A new mine settles into the ground.
class MineScript final : public Component {
public:
    using Component::Component;
    void OnEnable() override;
};

class BloodSpatScript final : public Component {
public:
    using Component::Component;
    void OnEnable() override { object.StartRoutine(BloodFader()); }

private:
    FrameRoutine BloodFader();
};

// A mark on the ground that stays a while.
class EffectGroundFadeOut final : public Component {
public:
    using Component::Component;
    void OnEnable() override { object.StartRoutine(FadeOut()); }

private:
    FrameRoutine FadeOut();
};

// A glow that builds up and is gone when it is full.
class BugWeaponCharge final : public Component {
public:
    using Component::Component;
    void OnEnable() override;
    void SetNewColor(Color newColor);

    Color defaultColor = kWhite.WithAlpha(0);
    float fadeTime = 1;
    float alphaMaxLimit = 1;

private:
    FrameRoutine SetAlphaTo();
};
