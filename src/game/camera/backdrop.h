// The plotting table that the board lies on: a dark colour with a faint cross wherever a cell could be. The colour is
// the screen's clearing and the crosses are tiny, so a software rasteriser hardly notices it.
#pragma once

#include "platform/render/drawable.h"

class Backdrop final : public Drawable {
public:
    explicit Backdrop(SceneObject& object);

    void Draw(DrawList& list) override;
};
