// A sprite or a plain colour. With children it is a panel.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/ui/element.h"

namespace ui {

enum class ImageMode {
    Fit,      // whole and in proportion; asks for the sprite's size, or the proportion of the side that is given
    Cover,    // in proportion and cropped
    Stretch,  // as a nine-slice when the sprite has a border
    Plain,    // no sprite, only the colour
};

class Image : public Element {
public:
    Image(SceneObject& object, const Slot& slot, const Sprite* sprite, ImageMode mode = ImageMode::Fit)
        : Element(object, slot), sprite_(sprite), mode_(mode) {}

    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite);
    void SetSprite(std::string_view name);  // an empty name shows nothing

    Paint paint;           // tint and team colour
    float fillAmount = 1;  // the share that shows, from the left or from the bottom
    Axis fillAxis = Axis::X;
    Vec2 focus{0.5f, 0.5f};  // the part that Cover keeps

protected:
    float ContentSize(Axis axis) override;
    void Draw(DrawList& list, float alpha) override { DrawSprite(list, sprite_, alpha); }
    void DrawSprite(DrawList& list, const Sprite* sprite, float alpha) const;

private:
    const Sprite* sprite_;
    ImageMode mode_;
};

}  // namespace ui
