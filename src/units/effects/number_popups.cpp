/*
 * Builds a badge and a text as two children of one object and animates them together. A caller
 * sets the number and then calls SetTextAnimation, which goes through ShowAbove to place, reset
 * and show the popup. The routine started after that lifts the object, begins the shared fade part
 * way and switches the object off.
 */
#include "units/effects/number_popups.h"

#include "common/layers.h"
#include "common/widgets/text_outline.h"
#include "platform/platform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace {
constexpr float kLift = 18;  // clear of the body, where the blow lands
}  // namespace

NumberPopup::NumberPopup(SceneObject& object, std::string_view emblem, Color outlineColor)
    : Component(object),
      text(object.AddChild("textObject").Add<TextMesh>(TextStyle{}, Sorting{kBadgesLayer, 0})),
      emblem_(object.AddChild("emblem").Add<SpriteRenderer>(object.scene.platform.content.sprites.Get(emblem),
                                                            Sorting{kBadgesLayer, 0})) {
    text.object.Add<TextOutLine>(1.5f, outlineColor);
}

// Three orders each, above the units' badges: emblem, outline, digits.
void NumberPopup::SetDepth(int depth) {
    // Depth 0 gives the emblem order 8 and the digits 10; depth 1 gives 11 and 13, so whole popups
    // stack without mixing.
    emblem_.sorting.order = 8 + 3 * depth;
    text.sorting.order = emblem_.sorting.order + 2;
}

void NumberPopup::SetNumber(int number) { text.SetText(std::to_string(number)); }

void NumberPopup::ShowAbove(const SceneObject& character, int scatter, Color color, int fontSize) {
    text.SetStyle({.size = static_cast<float>(fontSize), .bold = true});
    text.color = color;
    // The last fade left the emblem at zero; the text gets its alpha back with its colour.
    emblem_.object.SetAlpha(1);
    const int offset = object.scene.platform.cosmeticDice.Range(-scatter, scatter);
    object.SetPosition(character.Position() + Vec2{static_cast<float>(offset), 40});
    object.SetActive(true);
}

FrameRoutine NumberPopup::SetTextMeshAlpha(float alphaTarget, float fadeTime) {
    TweenAlpha(emblem_.object, alphaTarget, fadeTime);
    const float start = text.color.a;
    for (float t = 0; t < 1; t += object.scene.DeltaTime() / fadeTime) {
        text.color.a = Lerp(start, alphaTarget, t);
        co_await NextFrame();
    }
    // The loop ends short of the target: at 0.25 s a frame and a fade of 1 s, its last step is
    // drawn at 0.75.
    text.color.a = alphaTarget;
}

TextOnCharacterScript::TextOnCharacterScript(SceneObject& object)
    : NumberPopup(object, "badges/hit", {0.2f, 0, 0.02f}) {
    for (SceneObject* part : {&text.object, &emblem_.object}) part->SetLocalPosition({0, kLift});
}

void TextOnCharacterScript::SetTextAnimation(const SceneObject& thisCharacterObject, Color colorToShow, int fontSize) {
    object.SetScale({2, 2});
    emblem_.paint.color = colorToShow;
    // "12" widens the burst to 1.35 while "7" leaves it at 1, so SetNumber must come first.
    emblem_.object.SetScale({text.Text().size() > 1 ? 1.35f : 1, 1});
    ShowAbove(thisCharacterObject, 20, kWhite, fontSize);
    object.StartRoutine(SetCharTextAnimation());
}

FrameRoutine TextOnCharacterScript::SetCharTextAnimation() {
    TweenScale(object, {1, 1}, 0.3f);
    TweenMoveLocal(object, object.LocalPosition() + Vec2{0, 100}, 2);
    co_await Seconds(1);
    // Not awaited, so the fade runs from 1 s to 1.75 s within the second wait, and the object goes
    // off at 2 s as the rise ends.
    object.StartRoutine(SetTextMeshAlpha(0, 0.75f));
    co_await Seconds(1);
    object.SetActive(false);
}

HealScript::HealScript(SceneObject& object) : NumberPopup(object, "badges/heal", {0.05f, 0.3f, 0.1f}) {
    emblem_.object.SetLocalPosition({-10, kLift});
    text.object.SetLocalPosition({12, kLift});
}

void HealScript::SetTextAnimation(const SceneObject& thisCharacterObject, Color colorToShow, int fontSize) {
    ShowAbove(thisCharacterObject, 10, colorToShow, fontSize);
    object.StartRoutine(SetCharTextAnimation());
}

FrameRoutine HealScript::SetCharTextAnimation() {
    // The goal is reckoned from the position that ShowAbove has just set, so this must not start
    // before it.
    TweenMoveLocal(object, object.LocalPosition() + Vec2{0, 60}, 2);
    co_await Seconds(1.2f);
    object.StartRoutine(SetTextMeshAlpha(0, 1));
    co_await Seconds(1.1f);
    object.SetActive(false);
}
