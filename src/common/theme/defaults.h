// For the theme's own sources.
#pragma once

#include "platform/platform.h"
#include "platform/ui/element.h"
#include "platform/ui/skin.h"

namespace theme {

// An empty name gives null without a lookup, which is how LookOf leaves a button without a
// disabled sprite.
inline const Sprite* SpriteOf(const Scene& scene, std::string_view name) {
    return name.empty() ? nullptr : scene.platform.content.sprites.Get(name);
}

// Zero counts as unset, so a caller's explicit 0 is replaced too.
inline void Default(float& value, float fallback) {
    if (value == 0) value = fallback;
}

// One side other than zero keeps the caller's insets whole: {24, 0, 0, 0} stays as it is.
inline void Default(ui::Insets& insets, ui::Insets fallback) {
    if (insets.left == 0 && insets.top == 0 && insets.right == 0 && insets.bottom == 0) insets = fallback;
}

// The sprites "<base>", "<base>_hover" and "<base>_pressed".
inline ui::ButtonLook LookOf(const Scene& scene, const std::string& base, std::string_view disabled = {}) {
    return {SpriteOf(scene, base), SpriteOf(scene, base + "_hover"), SpriteOf(scene, base + "_pressed"),
            SpriteOf(scene, disabled)};
}

}  // namespace theme
