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

    void Draw(DrawList& list) override;

    Color color = kWhite;

private:
    std::string text_;
    TextStyle style_;
    std::optional<TextLayout> layout_;  // made when first drawn
};
