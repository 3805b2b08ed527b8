// A few cells of a make-believe board as a picture in the interface, put together from the board's own sprites.
#pragma once

#include <span>
#include <string_view>

#include "platform/ui/element.h"

class Diorama final : public ui::Element {
public:
    struct Prop {
        std::string_view name;  // of a sprite, or of a unit's look when it has no "/"
        float column = 0;       // in cells from the middle: -1 to 1 in the outer rows, -1.5 to 1.5 in the middle one
        float row = 0;
        Color color = kWhite;  // a figure's or a building's team colour, anything else's tint
        float size = 1;        // negative mirrors it
    };

    // The props, back to front, stand on three rows of grassland.
    Diorama(SceneObject& object, const ui::Slot& slot, std::span<const Prop> props)
        : Element(object, slot), props_(props) {}

private:
    void Draw(DrawList& list, float alpha) override;

    std::span<const Prop> props_;
};
