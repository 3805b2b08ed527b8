// The numbers that rise from a unit when it is hit or healed. SetTextAnimation places and shows one; it hides itself.
#pragma once

#include "platform/scene/scene_object.h"

class SpriteRenderer;
class TextMesh;

class NumberPopup : public Component {
public:
    void SetNumber(int number);
    void SetDepth(int depth);  // it covers the numbers of lesser depth

    TextMesh& text;

protected:
    NumberPopup(SceneObject& object, std::string_view emblem, Color outlineColor);

    void ShowAbove(const SceneObject& character, int scatter, Color color, int fontSize);
    FrameRoutine SetTextMeshAlpha(float alphaTarget, float fadeTime);

    SpriteRenderer& emblem_;
};

// White on a burst of the given colour: coloured digits alone are lost in an explosion.
class TextOnCharacterScript final : public NumberPopup {
public:
    explicit TextOnCharacterScript(SceneObject& object);

    void SetTextAnimation(const SceneObject& thisCharacterObject, Color colorToShow, int fontSize);

private:
    FrameRoutine SetCharTextAnimation();
};

class HealScript final : public NumberPopup {
public:
    explicit HealScript(SceneObject& object);

    void SetTextAnimation(const SceneObject& thisCharacterObject, Color colorToShow, int fontSize);

private:
    FrameRoutine SetCharTextAnimation();
};
