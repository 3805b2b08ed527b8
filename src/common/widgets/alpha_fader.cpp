/*
 * Moves the alpha of a colour up and down in a routine that starts on enabling and stops on
 * disabling. The colour is held by reference, so the text, image or sprite must be on the object
 * before its fader.
 */
#include "common/widgets/alpha_fader.h"

#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void AlphaPulse::OnEnable() {
    canLoop = true;
    object.StartRoutine(Pulse(), "AlphaPulse");
}

void AlphaPulse::OnDisable() {
    canLoop = false;
    object.StopRoutine("AlphaPulse");
}

FrameRoutine AlphaPulse::Pulse() {
    do {
        while (color_.a < alphaMaxLimit) {
            // At a fadeTime of 2, a frame of 0.1 seconds adds 0.05. The last step may overshoot
            // the limit slightly.
            color_.a += object.scene.DeltaTime() / fadeTime;
            co_await NextFrame();
        }
        co_await Seconds(waitTimeToFadeOut);
        while (color_.a > alphaMinLimit) {
            color_.a -= object.scene.DeltaTime() / fadeTime;
            co_await NextFrame();
        }
    } while (canLoop);
}

AlphaFader::AlphaFader(SceneObject& object) : AlphaPulse(object, object.Get<ui::Text>()->color) {}

void AlphaFader::SetText(std::string_view text) { object.Get<ui::Text>()->SetText(text); }

AlphaFaderImage::AlphaFaderImage(SceneObject& object) : AlphaPulse(object, object.Get<ui::Image>()->paint.color) {}

AlphaFaderSprite::AlphaFaderSprite(SceneObject& object)
    : AlphaPulse(object, object.Get<SpriteRenderer>()->paint.color) {}
