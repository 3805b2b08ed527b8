#include "platform/render/animator.h"

#include "platform/render/sprite_renderer.h"

void Animator::Play(std::string_view stateName, float phase) {
    const auto found = set_.states.find(stateName);
    if (found == set_.states.end()) return;
    stateName_ = found->first;
    state_ = &found->second;
    time_ = phase * state_->length;
    bindings_.clear();
    for (const AnimationTrack& track : state_->tracks) {
        SceneObject* target = track.target.empty() ? &object : object.Find(track.target);
        if (target) bindings_.push_back({track, *target, target->Get<SpriteRenderer>()});
    }
    SetUpdating(!bindings_.empty() || !state_->next.empty());
    Pose();
}

void Animator::Update(float dt) {
    time_ += dt;
    if (time_ < state_->length) return Pose();
    if (state_->loop && state_->length > 0) {
        time_ = std::fmod(time_, state_->length);
        return Pose();
    }
    Pose();
    SetUpdating(false);
    Play(state_->next);
}

void Animator::Pose() const {
    using Property = AnimationTrack::Property;
    for (const auto& [track, target, renderer] : bindings_) {
        const float value = track.values.empty() ? 0 : Interpolate(track.values, time_, track.smooth);
        switch (track.property) {
            case Property::X: target.SetLocalPosition({value, target.LocalPosition().y}); break;
            case Property::Y: target.SetLocalPosition({target.LocalPosition().x, value}); break;
            case Property::Rotation: target.SetRotation(value); break;
            case Property::ScaleX: target.SetScale({value, target.Scale().y}); break;
            case Property::ScaleY: target.SetScale({target.Scale().x, value}); break;
            case Property::Alpha: target.SetAlpha(value); break;
            case Property::Active: target.SetActive(track.values[KeyAt(track.values, time_)].second != 0); break;
            case Property::Sprite:
                if (renderer) renderer->sprite = track.sprites[KeyAt(track.sprites, time_)].second;
                break;
        }
    }
}
