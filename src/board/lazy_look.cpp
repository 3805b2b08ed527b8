/*
 * Makes a named look under its parent on the first show, then keeps the object and merely switches
 * it on or off.
 */
#include "board/lazy_look.h"

#include "platform/platform.h"
#include "platform/render/particles.h"

void LazyLook::SetShown(bool shown) {
    shown_ = shown;
    if (shown && !object_) object_ = &parent_.scene.platform.content.looks.Instantiate(lookName_, parent_);
    if (!object_) return;
    object_->SetLocalPosition(position_);
    object_->SetActive(shown);
}

void LazyLook::ShowAt(Vec2 localPosition) {
    position_ = localPosition;
    SetShown(true);
}

void LazyLook::SetLooping(bool loop) {
    // Does nothing before the first show, and is not remembered for it.
    if (object_) object_->ForEach<ParticleEmitter>([&](ParticleEmitter& emitter) { emitter.SetLooping(loop); });
}
