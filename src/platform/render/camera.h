// The orthographic view of the world. Screen positions are pixels from the bottom left corner.
#pragma once

#include "platform/display.h"

class Camera {
public:
    explicit Camera(const Display& display) : display_(display) {}

    Vec2 ScreenSize() const { return display_.size; }
    float PixelsPerUnit() const { return display_.size.y / (2 * orthographicSize); }
    Vec2 WorldToScreen(Vec2 world) const { return (world - position) * PixelsPerUnit() + display_.size / 2; }
    Vec2 ScreenToWorld(Vec2 screen) const { return (screen - display_.size / 2) / PixelsPerUnit() + position; }
    Rect View() const { return {ScreenToWorld({}), ScreenToWorld(display_.size)}; }

    Vec2 position;
    float orthographicSize = 400;  // half the height of the view, in world units
    float grayScale = 0;           // how much colour the world loses; the interface keeps its own
    Color background = kBlack;

private:
    const Display& display_;
};
