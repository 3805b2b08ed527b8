// The pointer on the board. One shape covers all the cells. A press shows the cursor and the tile info until the
// release, a swipe or a pinch; a click goes to the match or, in the editor, to the brush.
#pragma once

#include <functional>

#include "game/board_input/cell_cursor.h"
#include "game/board_input/tile_info.h"
#include "platform/hex/hex_point.h"

class ActionMenuView;

class BoardInput final : public Component {
public:
    BoardInput(SceneObject& object, GameManager& manager);

    // Neither the interface nor a swipe has the pointer.
    bool IsPointerFree() const;
    bool IsPointerOverUIObject() const;

    void EndPress();  // takes the cursor and the tile info away

    void Update(float dt) override;
    void OnPointer(const PointerEvent& event) override;

    CellCursor hexSelection;
    TileInfo tileInfo;
    ActionMenuView& actionMenu;
    std::function<void(HexPoint)> onEditorClick;

private:
    const WalkableCell* CellAt(Vec2 worldPoint) const;
    void Press(const WalkableCell& cell);
    void Release(const WalkableCell& cell);

    GameManager& manager_;
};
