// The numbers that rise from a unit when it is hit or healed. SetTextAnimation places and shows one; it hides itself.
#pragma once

#include "platform/scene/scene_object.h"

class TextMesh;

class NumberPopup : public Component {
public:
    void SetNumber(int number);

    TextMesh& text;

protected:
    NumberPopup(SceneObject& object, Color outlineColor);

    void ShowAbove(const SceneObject& character, int scatter, Color color, int fontSize);
    FrameRoutine SetTextMeshAlpha(float alphaTarget, float fadeTime);
};

class TextOnCharacterScript final : public NumberPopup {
public:
    explicit TextOnCharacterScript(SceneObject& object) : NumberPopup(object, kWhite) {}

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

    SceneObject& cross_;
};
