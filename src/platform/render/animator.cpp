/*
 * Plays one keyframed state at a time by writing its values to the bound objects. Play chooses the
 * state and looks up its targets once, Update advances the time, and Pose applies it. A state that
 * ends hands over to its next one, while a loop out of the camera's reach stops updating and joins
 * the scene's sleepers until WakeIfWithinReach resumes it.
 */
#include "platform/render/animator.h"

#include "platform/render/sprite_renderer.h"

Animator::~Animator() { object.scene.sleepers_.Remove(sleepSlot_); }

void Animator::Play(std::string_view stateName, float phase) {
    const auto found = set_.states.find(stateName);
    if (found == set_.states.end()) return;
    Wake();
    // A view of the map's own key, as the caller's text may not outlive the call.
    stateName_ = found->first;
    state_ = &found->second;
    time_ = phase * state_->length;
    bindings_.clear();
    for (const AnimationTrack& track : state_->tracks) {
        SceneObject* target = track.target.empty() ? &object : object.Find(track.target);
        if (target) bindings_.push_back({track, *target, target->Get<SpriteRenderer>()});
    }
    // Even with nothing bound, time must run on to reach the next state.
    SetUpdating(!bindings_.empty() || !state_->next.empty());
    Pose();
}

void Animator::Update(float dt) {
    time_ += dt;
    // A loop without length would make fmod divide by zero and yield NaN.
    const bool loops = state_->loop && state_->length > 0;
    if (loops && reach_ >= 0 && !IsWithinReach(object.scene.camera.View())) {
        sleptAt_ = object.scene.Time();
        SetUpdating(false);
        object.scene.sleepers_.Add(*this, sleepSlot_);
        return;
    }
    if (time_ < state_->length) return Pose();
    if (loops) {
        time_ = std::fmod(time_, state_->length);
        return Pose();
    }
    Pose();
    // Stopped before Play, which starts updates again if needed. If the set lacks the next state,
    // Play changes nothing and the last pose stays.
    SetUpdating(false);
    Play(state_->next);
}

bool Animator::IsWithinReach(const Rect& view) const {
    const Vec2 at = object.Position();
    return at.x > view.min.x - reach_ && at.x < view.max.x + reach_ && at.y > view.min.y - reach_ &&
           at.y < view.max.y + reach_;
}

void Animator::WakeIfWithinReach(const Rect& view, double now) {
    if (!IsWithinReach(view)) return;
    Wake();
    // With a length of 2, a loop that fell asleep at 1.5 and slept for 3 seconds resumes at 0.5.
    time_ = std::fmod(time_ + static_cast<float>(now - sleptAt_), state_->length);
    SetUpdating(true);
    Pose();
}

// Only leaves the list of sleepers; the caller decides whether updates resume.
void Animator::Wake() { object.scene.sleepers_.Remove(sleepSlot_); }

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
