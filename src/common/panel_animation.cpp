/*
 * Scales panels in and out through one PanelAnimation component per panel, which the opening and
 * closing functions find or add on first use. Closing runs as a named routine that shrinks the
 * panel and hides it at the end; opening stops that routine by its name. OnDisable puts the scale
 * and the closing state back however the hiding came about.
 */
#include "common/panel_animation.h"

#include "platform/ui/element.h"

namespace {

class PanelAnimation final : public Component {
public:
    using Component::Component;

    static PanelAnimation& Of(SceneObject& panel) {
        PanelAnimation* animation = panel.Get<PanelAnimation>();
        return animation ? *animation : panel.Add<PanelAnimation>();
    }

    void Open(Vec2 from) {
        // Must go first: a closing routine left running would hide the panel again after it has
        // been opened.
        object.StopRoutine("animationsToClose");
        SetClosing(false);
        object.SetActive(true);
        if (!object.IsActiveInHierarchy()) return;
        object.SetScale(from);
        // With kFull as the start, a tween is needed only when one is still running, such as the
        // shrink of a close just called off.
        if (from != kFull || IsTweening(object)) TweenScale(object, kFull, kPanelAnimationSeconds);
    }

    void Close(Vec2 to) {
        if (!object.IsActiveInHierarchy()) return object.SetActive(false);
        if (!closing_) object.StartRoutine(animationsToClose(to), "animationsToClose");
    }

    // Also when it is a parent that hides it: the routine has then ended without its last step.
    void OnDisable() override {
        // Clears the panel's own flag, so showing the parent again does not bring a closing panel
        // back. It must come before SetClosing, which resets the flag tested here.
        if (closing_) object.SetActive(false);
        SetClosing(false);
        object.SetScale(kFull);
    }

    bool IsClosing() const { return closing_; }

    static constexpr Vec2 kFull{1, 1};

private:
    FrameRoutine animationsToClose(Vec2 to) {
        SetClosing(true);
        TweenScale(object, to, kPanelAnimationSeconds);
        co_await Until([&] { return !IsTweening(object); });
        object.SetActive(false);
    }

    void SetClosing(bool closing) {
        closing_ = closing;
        if (auto* element = object.Get<ui::Element>()) element->frozen = closing;
    }

    bool closing_ = false;
};

}  // namespace

void OpenPanelWithAnimationScale(SceneObject& panelToOpen) { PanelAnimation::Of(panelToOpen).Open({0, 0}); }
void ClosePanelWithAnimationScale(SceneObject& panelToClose) { PanelAnimation::Of(panelToClose).Close({0, 0}); }
void OpenPanelWithAnimationScaleOnlyOneSide(SceneObject& panelToOpen) { PanelAnimation::Of(panelToOpen).Open({1, 0}); }
void ClosePanelWithAnimationScaleOnlyOneSide(SceneObject& panelToClose) {
    PanelAnimation::Of(panelToClose).Close({1, 0});
}
void ShowPanel(SceneObject& panel) { PanelAnimation::Of(panel).Open(PanelAnimation::kFull); }

bool IsPanelClosing(const SceneObject& panel) {
    const PanelAnimation* animation = panel.Get<PanelAnimation>();
    return animation && animation->IsClosing();
}
