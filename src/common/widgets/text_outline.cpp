/*
 * Start adds eight child meshes, and LateUpdate then carries the source's text, style, sorting and
 * opacity over to them. LateUpdate follows the stored pointers, so Start must have run first.
 */
#include "common/widgets/text_outline.h"

#include <algorithm>

#include "platform/render/text_mesh.h"

namespace {
// These are offsets, not unit vectors, so a diagonal copy lies about 1.41 times as far out as a
// straight one.
constexpr Vec2 kDirections[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
}

// The object must already hold its TextMesh when this component is added.
TextOutLine::TextOutLine(SceneObject& object, float pixelSize, Color outlineColor)
    : Component(object), pixelSize(pixelSize), outlineColor(outlineColor), textMesh(*object.Get<TextMesh>()) {
    SetUpdating(true);
}

void TextOutLine::Start() {
    for (TextMesh*& copy : copies_)
        copy = &object.AddChild("outline").Add<TextMesh>(textMesh.Style(), textMesh.sorting);
}

// The copies inherit the object's alpha once, so it goes into their colour once more.
void TextOutLine::LateUpdate() {
    const Camera& camera = object.scene.camera;
    const Vec2 screen = camera.ScreenSize();
    const bool doubled = resolutionDependant && std::max(screen.x, screen.y) > static_cast<float>(doubleResolution);
    // From screen pixels to world units: a pixelSize of 1, doubled, at 50 pixels per unit gives 2
    // / 50 = 0.04.
    const float thickness = pixelSize * (doubled ? 2.f : 1.f) / camera.PixelsPerUnit();
    outlineColor.a = textMesh.color.a * textMesh.color.a * object.WorldAlpha();
    for (size_t i = 0; i < copies_.size(); ++i) {
        TextMesh& copy = *copies_[i];
        copy.color = outlineColor;
        copy.SetText(textMesh.Text());
        copy.SetStyle(textMesh.Style());
        copy.sorting = {textMesh.sorting.layer, textMesh.sorting.order - 1};
        copy.object.SetPosition(object.Position() + kDirections[i] * thickness);
    }
}
