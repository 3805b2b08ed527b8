#include "board/map_marker.h"

#include "board/walkable_cell.h"
#include "common/layers.h"
#include "platform/platform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

MapMarker::MapMarker(SceneObject& object, const WalkableCell& cell, std::string_view spriteName)
    : Component(object),
      myPoint(cell.myPoint),
      numberInGrid(cell.numberInGrid),
      myLayerOrder(cell.myLayerOrder),
      label(object.AddChild("label").Add<TextMesh>(TextStyle{.size = 22, .bold = true}, Sorting{kBadgesLayer, 4})) {
    object.SetPosition(cell.Position() + kTopFace);
    object.Add<SpriteRenderer>(object.scene.platform.content.sprites.Get(spriteName),
                               Sorting{kFeaturesLayer, myLayerOrder + 9});
}
