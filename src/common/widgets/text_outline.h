// An outline for the TextMesh of the same object: eight copies behind it, a few screen pixels out at any zoom.
#pragma once

#include <array>

#include "platform/geometry.h"
#include "platform/scene/component.h"

class TextMesh;

class TextOutLine final : public Component {
public:
    explicit TextOutLine(SceneObject& object, float pixelSize = 1, Color outlineColor = kBlack);

    void Start() override;
    void LateUpdate() override;

    float pixelSize;
    Color outlineColor;
    bool resolutionDependant = true;
    int doubleResolution = 1024;  // on a screen wider or taller than this the outline is twice as thick
    TextMesh& textMesh;

private:
    std::array<TextMesh*, 8> copies_{};
};
