// A text. It asks for the width of its longest line, wraps when it gets less, and is then as tall as its lines.
#pragma once

#include "platform/ui/element.h"
#include "platform/ui/skin.h"

namespace ui {

class Text final : public Element {
public:
    Text(SceneObject& object, const Slot& slot, const TextLook& look, std::string_view text = {})
        : Element(object, slot), color(look.color), look_(look), text_(text) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    void SetNumber(int number) { SetText(std::to_string(number)); }

    // These need it shown.
    const TextLayout& Lines();
    Rect InkRect();    // of the lines, around the pivot
    bool Overflows();  // the lines leave the element, or a word had to be broken

    Color color;

private:
    float ContentSize(Axis axis) override;
    void OnPlaced() override;
    void Draw(DrawList& list, float alpha) override;

    Rect Inner() const;
    const TextLayout& Shaped(float wrapWidth, float sizeFactor);
    float WrapWidth();
    bool Fits() const;

    TextLook look_;
    std::string text_;
    std::optional<float> naturalWidth_;

    // The latest shaping is kept, since most layouts ask for the same again.
    struct Shaping {
        float wrapWidth;
        float sizeFactor;
        CjkVariant variant;
        bool operator==(const Shaping&) const = default;
    };
    std::optional<Shaping> shaping_;
    TextLayout lines_;
};

}  // namespace ui
