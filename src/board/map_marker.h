// A labelled pad that shows on a cell until the game starts. Spawners and start positions are such markers.
#pragma once

#include "board/concern.h"
#include "platform/scene/scene_object.h"

class MarkerLabel;
class TextMesh;

class MapMarker : public Component {
public:
    MapMarker(SceneObject& object, const WalkableCell& cell, std::string_view spriteName);

    const HexPoint myPoint;
    const int numberInGrid;
    const int myLayerOrder;
    TextMesh& label;
    MarkerLabel& nameplate;  // places the label and backs it
};

// A start position and a spawner on one cell show their labels one above the other, the start position's on top.
void StackLabels(const MapGenerator& generator, HexPoint point);

// The first of the list on that cell, or null.
template <class Marker>
Marker* FindMarker(const std::vector<Marker*>& markers, HexPoint point) {
    const auto found = std::ranges::find(markers, point, &Marker::myPoint);
    return found != markers.end() ? *found : nullptr;
}
