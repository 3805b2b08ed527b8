// Pulses the colour of the text, image or sprite on the same object for as long as the fader is enabled. When it
// stops, the alpha stays where it was.
#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_routine.h"

class AlphaPulse : public Component {
public:
    void SetNewColor(float r, float g, float b, float a) { color_ = {r, g, b, a}; }

    void OnEnable() override;
    void OnDisable() override;

    float fadeTime = 1;
    float alphaMaxLimit = 1;
    float alphaMinLimit = 0;
    float waitTimeToFadeOut = 0;  // held at the top, and for a frame at least
    bool canLoop = false;

protected:
    AlphaPulse(SceneObject& object, Color& color) : Component(object), color_(color) {}

private:
    FrameRoutine Pulse();

    Color& color_;
};

class AlphaFader final : public AlphaPulse {
public:
    explicit AlphaFader(SceneObject& object);  // on a ui::Text
    void SetText(std::string_view text);
};

class AlphaFaderImage final : public AlphaPulse {
public:
    explicit AlphaFaderImage(SceneObject& object);  // on a ui::Image
};

class AlphaFaderSprite final : public AlphaPulse {
public:
    explicit AlphaFaderSprite(SceneObject& object);  // on a SpriteRenderer
};
