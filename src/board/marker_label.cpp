#include "board/marker_label.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/render/text_mesh.h"

namespace {

constexpr Vec2 kAlone{0, -10};        // across a building's foot
constexpr Vec2 kStackMiddle{0, -16};  // two labels stay under the pads' glyphs
constexpr Vec2 kPadding{8, 2};
constexpr float kStackGap = 4;
constexpr float kSharpUpTo = 500;  // the zoom out to which a label shrinks with the board
constexpr float kMostEnlarged = 1.3f;

}  // namespace

MarkerLabel::MarkerLabel(SceneObject& object)
    : Drawable(object, object.Get<TextMesh>()->sorting), text(*object.Get<TextMesh>()) {
    sorting.order -= 2;  // under the text's outline
    Arrange();
    SetUpdating(true);
}

void MarkerLabel::SetPlace(Place place) {
    place_ = place;
    Arrange();
}

Rect MarkerLabel::Bounds() const {
    const Vec2 half = (text.Size() + kPadding * 2) * (scale_ / 2);
    const Vec2 middle = object.Position();
    return {middle - half, middle + half};
}

void MarkerLabel::LateUpdate() {
    const float scale = std::clamp(object.scene.camera.orthographicSize / kSharpUpTo, 1.f, kMostEnlarged);
    if (scale == scale_) return;
    scale_ = scale;
    Arrange();
}

void MarkerLabel::Draw(DrawList& list) {
    const Sprite* plate = object.scene.platform.content.sprites.Get("skin/inset");
    if (!plate || text.Text().empty()) return;
    const Vec2 half = text.Size() / 2 + kPadding;
    list.AddNineSlice(sorting, *plate, object.World(), {-half, half}, {kWhite.Faded(object.WorldAlpha())});
}

// Upper and lower stand a plate's height and a gap apart, whatever their texts.
void MarkerLabel::Arrange() {
    const TextStyle& style = text.Style();
    const float reach = (style.size * style.lineSpacing + kStackGap) / 2 + kPadding.y;
    Vec2 at = kAlone;
    if (place_ != Place::Alone) at = kStackMiddle + Vec2{0, place_ == Place::Upper ? reach : -reach} * scale_;
    object.SetLocalPosition(at);
    object.SetScale({scale_, scale_});
}
