// The animated figure of a unit. A type has two looks, toward the viewer and away; each is made when it is first shown.
// The rig remembers its pose, so it can be hidden, shown and turned at any time.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"
#include "units/unit_type.h"

class Animator;
class SpriteRenderer;

class UnitRig {
public:
    static constexpr Vec2 kFeet{0, 16};  // from the unit's position to the ground under the figure

    explicit UnitRig(SceneObject& object);

    void SetType(const UnitType* type);  // hidden, standing and on the surface; null has no figure
    void SetShown(bool shown);
    bool IsShown() const { return shown_ && type_; }
    void FadeIn();
    void FadeOut(float seconds, float limbSeconds);  // the limbs on the body go first
    void SetView(bool away);
    void SetMirrored(bool mirrored);
    void SetSize(float size);
    void SetTeamColor(Color color);
    void SetBaseOrder(int order);
    void SetBurrowed(bool burrowed);
    void SetShadowStrength(float strength);
    void SetMoving(bool moving);

    // Neither does anything while the figure is hidden, or when it has no such state or part.
    void Play(std::string_view state);
    void Trigger(std::string_view part);  // a flash or a spray that ends by itself: "Muzzle", "Launch", ...
    void HideWeaponEffects();

    SceneObject& object;

private:
    struct View {
        SceneObject* object = nullptr;
        Animator* animator = nullptr;
        std::vector<std::pair<SpriteRenderer*, int>> sprites;  // with their orders relative to the body
    };

    View* ShownView() { return IsShown() ? &views_[away_] : nullptr; }
    void Refresh();
    void Build(View& view);
    void Dress();
    void PlayGait(float phase);

    const UnitType* type_ = nullptr;
    View views_[2];
    std::vector<SceneObject*> limbs_;  // faded by the last death
    Color team_;
    float size_ = 1, shadowStrength_ = 1;
    int baseOrder_ = 0;
    bool shown_ = false, away_ = false, mirrored_ = false, moving_ = false, burrowed_ = false;
};
