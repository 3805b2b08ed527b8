// The plotting table that the board lies on: a dark colour with a faint cross wherever a cell could be and none is
// drawn. The colour is the screen's clearing and the crosses are tiny, so a software rasteriser hardly notices it.
#pragma once

#include "platform/hex/hex_point.h"
#include "platform/render/drawable.h"

class MapGenerator;

class Backdrop final : public Drawable {
public:
    Backdrop(SceneObject& object, const MapGenerator& board);

    void Draw(DrawList& list) override;

private:
    bool IsUnderTheBoard(HexPoint point) const;

    const MapGenerator& board_;
};
