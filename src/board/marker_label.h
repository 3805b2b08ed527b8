// The name of a marker, written on a dark plate across its cell. When a start position and a spawner share a cell
// their labels stand one above the other, and seen from far out they stop shrinking with the board for a while.
#pragma once

#include "platform/render/drawable.h"

class TextMesh;

class MarkerLabel final : public Drawable {
public:
    enum class Place { Alone, Upper, Lower };

    explicit MarkerLabel(SceneObject& object);  // beside the TextMesh of its object

    void SetPlace(Place place);
    Rect Bounds() const;  // of the plate, in the world

    void LateUpdate() override;
    void Draw(DrawList& list) override;

    TextMesh& text;

private:
    void Arrange();

    Place place_ = Place::Alone;
    float scale_ = 1;
};
