/*
 * Keeps a component's places in the scene's lists for starting and updating in step with whether
 * it is live.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"

Component::~Component() {
    object.scene.updating_.Remove(updateSlot_);
    object.scene.starting_.Remove(startSlot_);
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshLiveness();
}

void Component::SetUpdating(bool updating) {
    wantsUpdates_ = updating;
    RefreshUpdating();
}

void Component::RefreshLiveness() {
    const bool live = enabled_ && object.IsActiveInHierarchy();
    if (live == live_) return;
    // Set before the hooks run, so that one that leads back here with nothing changed returns
    // above instead of being called again.
    live_ = live;
    RefreshUpdating();
    if (live) {
        if (!started_) object.scene.starting_.Add(*this, startSlot_);
        OnEnable();
    } else {
        object.scene.starting_.Remove(startSlot_);
        OnDisable();
    }
}

void Component::RefreshUpdating() {
    if (live_ && wantsUpdates_) {
        object.scene.updating_.Add(*this, updateSlot_);
    } else {
        object.scene.updating_.Remove(updateSlot_);
    }
}
