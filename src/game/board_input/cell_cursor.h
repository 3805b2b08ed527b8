// The marker on the cell that the pointer is pressing. It wears the sign of whatever is armed.
#pragma once

#include "platform/scene/scene_object.h"

class SpriteRenderer;
class WalkableCell;

// In the world: the middle of the cell's top face, or of the hill on it.
Vec2 SurfaceOf(const WalkableCell& cell);

class CellCursor {
public:
    explicit CellCursor(SceneObject& parent);

    void ShowOn(const WalkableCell& cell);
    void Hide() { object.SetActive(false); }

    SceneObject& object;
    SpriteRenderer& frame;
    SpriteRenderer& noEntry;
    SpriteRenderer& armedLook;
};
