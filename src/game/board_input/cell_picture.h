// A cell as a picture in the interface: the board's own sprites, stacked as they lie on the board.
#pragma once

#include <vector>

#include "platform/ui/element.h"

struct Sprite;

class CellPicture final : public ui::Element {
public:
    struct Piece {
        const Sprite* sprite;
        Vec2 offset{};  // from the middle of the top face
    };
    using Pieces = std::vector<Piece>;

    static constexpr int kStraightRoad = 3;  // the road piece that runs from west to east
    static constexpr Vec2 kOnHill{0, 14};

    CellPicture(SceneObject& object, const ui::Slot& slot, Pieces pieces = {})
        : Element(object, slot), pieces(std::move(pieces)) {}

    Pieces pieces;  // back to front

private:
    void Draw(DrawList& list, float alpha) override;
};
