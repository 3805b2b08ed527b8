// A text in the world, centred on its object.
#pragma once

#include <optional>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"

class TextMesh final : public Drawable {
public:
    TextMesh(SceneObject& object, TextStyle style, Sorting sorting) : Drawable(object, sorting), style_(style) {}

    const std::string& Text() const { return text_; }
    const TextStyle& Style() const { return style_; }
    void SetText(std::string_view text);
    void SetStyle(const TextStyle& style);
    Vec2 Size() const;  // of the laid out text, before the object's scale

    void Draw(DrawList& list) override;

    Color color = kWhite;

private:
    const TextLayout& Layout() const;

    std::string text_;
    TextStyle style_;
    mutable std::optional<TextLayout> layout_;  // made when first drawn or measured
};
