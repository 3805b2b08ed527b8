// A canvas without a skin on a 1920 x 1080 screen, where a unit is a pixel.
#pragma once

#include <gmock/gmock.h>

#include "support/test_interface.h"

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.min.x << ", " << rect.min.y << ") to (" << rect.max.x << ", " << rect.max.y << ")";
}

struct BareCanvas : testing::Test, TestInterface {
    BareCanvas() { RunFrames(1); }

    static Vec2 Middle(const ui::Element& element) { return element.ScreenRect().Centre(); }

    ui::Canvas& canvas = scene.Root().AddChild("Canvas").Add<ui::Canvas>(ui::Skin{});
};
