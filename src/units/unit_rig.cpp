/*
 * Builds and dresses the figure of a unit. Setters store their part of the pose and then apply it:
 * Refresh chooses which of the two views is active and builds it when first needed, Dress writes
 * colour, order and shadow to the sprites of both, and PlayGait starts the standing or moving
 * animation. Because the pose is stored, a view built late still comes out right.
 */
#include "units/unit_rig.h"

#include "common/layers.h"
#include "common/player_colors.h"
#include "platform/platform.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "units/effects/fading_effects.h"

namespace {

constexpr int kShadowOrder = -10000;  // under every unit, where all of them are drawn in one cheap run
constexpr float kReach = 256;         // beyond the farthest part of the largest figure, at the largest size

void Switch(SceneObject* look, std::string_view part, bool on) {
    if (SceneObject* found = look ? look->Find(part) : nullptr) found->SetActive(on);
}

}  // namespace

UnitRig::UnitRig(SceneObject& object) : object(object), team_(kNeutralColor) { object.SetLocalPosition(kFeet); }

void UnitRig::SetType(const UnitType* type) {
    SetShown(false);
    moving_ = false;
    SetBurrowed(false);
    // The limbs belong to the views, so they are made opaque again before any view is destroyed.
    // With an unchanged type the views are kept and used again, and would otherwise lack their
    // faded limbs.
    for (SceneObject* limb : std::exchange(limbs_, {})) limb->SetAlpha(1);
    if (std::exchange(type_, type) == type) return;
    for (View& view : views_) {
        if (view.object) view.object->Destroy();
        view = {};
    }
}

void UnitRig::SetShown(bool shown) {
    if (std::exchange(shown_, shown) != shown) Refresh();
}

void UnitRig::FadeIn() {
    object.SetAlpha(0);
    TweenAlpha(object, 1, 0.2f);
}

void UnitRig::FadeOut(float seconds, float limbSeconds) {
    TweenAlpha(object, 0, seconds);
    const View* view = ShownView();
    SceneObject* body = view ? view->object->Find("Body") : nullptr;
    if (!body) return;
    for (const auto& limb : body->Children()) {
        TweenAlpha(*limb, 0, limbSeconds);
        // Remembered so that SetType can undo the fade when the object gets its next unit.
        limbs_.push_back(limb.get());
    }
}

void UnitRig::SetView(bool away) {
    if (std::exchange(away_, away) != away) Refresh();
}

void UnitRig::SetMirrored(bool mirrored) {
    mirrored_ = mirrored;
    SetSize(size_);
}

void UnitRig::SetSize(float size) {
    size_ = size;
    // Mirroring and size share one scale, so each setter must apply both: size 1.2 mirrored gives
    // -1.2 by 1.2.
    object.SetScale({mirrored_ ? -size : size, size});
}

void UnitRig::SetTeamColor(Color color) {
    team_ = color;
    Dress();
}

void UnitRig::SetBaseOrder(int order) {
    baseOrder_ = order;
    Dress();
}

void UnitRig::SetBurrowed(bool burrowed) {
    burrowed_ = burrowed;
    // The shadow is not part of this fade: Dress disables it while the unit is below ground.
    object.SetAlpha(burrowed ? 0.25f : 1);
    Dress();
}

void UnitRig::SetShadowStrength(float strength) {
    shadowStrength_ = strength;
    Dress();
}

void UnitRig::SetMoving(bool moving) {
    moving_ = moving;
    PlayGait(0);
}

void UnitRig::Play(std::string_view state) {
    if (const View* view = ShownView(); view && view->animator) view->animator->Play(state);
}

void UnitRig::Trigger(std::string_view part) {
    const View* view = ShownView();
    if (!view) return;
    // Off and on again, so that an effect still active from the last shot starts anew.
    Switch(view->object, part, false);
    Switch(view->object, part, true);
}

void UnitRig::HideWeaponEffects() {
    for (const View& view : views_) {
        for (const char* part : {"Muzzle", "Muzzle2", "Launch"}) Switch(view.object, part, false);
    }
}

void UnitRig::Refresh() {
    View* shown = ShownView();
    if (shown && !shown->object) Build(*shown);
    for (View& view : views_) {
        // While the figure is hidden or has no type, shown is null and both views are switched
        // off.
        if (view.object) view.object->SetActive(&view == shown);
    }
    if (shown) PlayGait(object.scene.platform.cosmeticDice.Range(0.f, 1.f));  // an army does not breathe in step
}

void UnitRig::Build(View& view) {
    const std::string look = std::string(type_->spriteObject) + (away_ ? ".B" : ".A");
    view.object = &object.scene.platform.content.looks.Instantiate(look, object);
    view.animator = view.object->Get<Animator>();
    // An army that stands about off screen would otherwise cost a third of every frame. A rotor has a loop of its own.
    for (SceneObject* animated : {view.object, view.object->Find("Spinner")}) {
        if (Animator* animator = animated ? animated->Get<Animator>() : nullptr) animator->SleepOutOfView(kReach);
    }
    view.object->ForEach<SpriteRenderer>([&](SpriteRenderer& sprite) {
        // The order is noted before Dress changes it. Sprites on other layers are not noted, so
        // they keep their own colour and order.
        if (sprite.sorting.layer == kUnitsLayer) view.sprites.emplace_back(&sprite, sprite.sorting.order);
    });
    SceneObject* muzzle = view.object->Find("Muzzle");
    if (muzzle && type_->id == UnitId::bugBoat) muzzle->Add<BugWeaponCharge>().fadeTime = 1.2f;
    Dress();
}

void UnitRig::Dress() {
    for (const View& view : views_) {
        for (const auto& [sprite, order] : view.sprites) {
            sprite->paint.team = team_;
            // Computed from the noted order, not from the current one, so repeated calls do not
            // add up: a part of order 3 gets 23 at base 20 and 8 at base 5.
            sprite->sorting.order = baseOrder_ + order;
            if (sprite->object.name != "Shadow") continue;
            // Replaces the order set just above, so the shadow stays beneath the units whatever
            // the base order.
            sprite->sorting.order = kShadowOrder;
            sprite->paint.color.a = shadowStrength_;
            sprite->SetEnabled(!burrowed_);
        }
    }
}

void UnitRig::PlayGait(float phase) {
    const View* view = ShownView();
    if (!view || !view->animator) return;
    // The states of bugArtillery go by a prefix other than its key; other types use the key
    // itself, followed by _move or _stand.
    const std::string prefix(type_->id == UnitId::bugArtillery ? "BugArtillery" : type_->key);
    view->animator->Play(prefix + (moving_ ? "_move" : "_stand"), phase);
    Switch(view->object, "Dust", moving_);
    // A muzzle effect still showing when the unit sets off is cut short.
    if (moving_) Switch(view->object, "Muzzle", false);
}
