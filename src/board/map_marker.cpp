/*
 * Puts a marker on a cell, as a pad sprite and a child object with its label, and arranges the
 * labels where two kinds of marker meet. StackLabels looks the cell up in both marker lists at
 * each call, so it has to run after a list has changed.
 */
#include "board/map_marker.h"

#include "board/map_generator.h"
#include "board/marker_label.h"
#include "board/walkable_cell.h"
#include "common/layers.h"
#include "common/widgets/text_outline.h"
#include "platform/platform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace {

constexpr int kPadOrder = 3;  // on the ground or the hill, under what is built or grows there

}  // namespace

MapMarker::MapMarker(SceneObject& object, const WalkableCell& cell, std::string_view spriteName)
    : Component(object),
      myPoint(cell.myPoint),
      numberInGrid(cell.numberInGrid),
      myLayerOrder(cell.myLayerOrder),
      label(object.AddChild("label").Add<TextMesh>(TextStyle{.size = 22, .bold = true}, Sorting{kBadgesLayer, 4})),
      nameplate(label.object.Add<MarkerLabel>()) {
    object.SetPosition(cell.Position() + kTopFace);
    object.Add<SpriteRenderer>(object.scene.platform.content.sprites.Get(spriteName),
                               Sorting{kFeaturesLayer, myLayerOrder + kPadOrder});
    label.object.Add<TextOutLine>();
}

void StackLabels(const MapGenerator& generator, HexPoint point) {
    using enum MarkerLabel::Place;
    PlayerStartPos* start = FindMarker(generator.listOfPlayerStartPos, point);
    SpawnerPoint* spawner = FindMarker(generator.listOfUnitSpawners, point);
    // With one marker gone the other falls back to Alone, which undoes the stacking.
    const bool shared = start && spawner;
    if (start) start->nameplate.SetPlace(shared ? Upper : Alone);
    if (spawner) spawner->nameplate.SetPlace(shared ? Lower : Alone);
}
