// What the controls of a canvas look like. A sprite that is null draws nothing.
#pragma once

#include "platform/render/fonts.h"
#include "platform/render/sprite.h"

namespace ui {

struct TextLook {
    TextStyle style;
    Color color = kWhite;
    bool wraps = true;
    bool shrinks = false;  // by up to a quarter, when it does not fit otherwise
    bool shadow = false;   // for text that lies straight on a picture

    constexpr TextLook Sized(float size) const {
        return With([&](TextLook& look) { look.style.size = size; });
    }
    constexpr TextLook Bold() const {
        return With([](TextLook& look) { look.style.bold = true; });
    }
    constexpr TextLook Centred() const {
        return With([](TextLook& look) { look.style.align = TextAlign::Centre; });
    }
    constexpr TextLook RightAligned() const {
        return With([](TextLook& look) { look.style.align = TextAlign::Right; });
    }
    constexpr TextLook Colored(Color to) const {
        return With([&](TextLook& look) { look.color = to; });
    }
    constexpr TextLook Shadowed() const {
        return With([](TextLook& look) { look.shadow = true; });
    }
    constexpr TextLook OneLine() const {
        return With([](TextLook& look) { look.wraps = false, look.shrinks = true; });
    }

private:
    template <class Change>
    constexpr TextLook With(Change change) const {
        TextLook look = *this;
        change(look);
        return look;
    }
};

// A state without a sprite shows the normal one.
struct ButtonLook {
    const Sprite* normal = nullptr;
    const Sprite* hover = nullptr;
    const Sprite* pressed = nullptr;
    const Sprite* disabled = nullptr;
};

struct Skin {
    TextLook text;
    Color accent = kWhite;
    float rowHeight = 64;
    float padding = 16;

    const Sprite* track = nullptr;
    const Sprite* trackFill = nullptr;
    const Sprite* knob = nullptr;
    const Sprite* scrollThumb = nullptr;
    const Sprite* field = nullptr;
    const Sprite* focusedField = nullptr;
    const Sprite* dropArrow = nullptr;
    const Sprite* popup = nullptr;
    ButtonLook dropdown;
    ButtonLook popupRow;
};

}  // namespace ui
