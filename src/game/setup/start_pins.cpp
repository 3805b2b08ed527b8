/*
 * Shows a numbered pin for each start position in view once the camera is zoomed out far enough,
 * and hides that position's own label meanwhile. The pins are made once and matched to the
 * generator's start positions by index. LateUpdate places them anew from the camera, then colours
 * them from the scenario panel's player records.
 */
#include "game/setup/start_pins.h"

#include "board/map_generator.h"
#include "board/marker_label.h"
#include "common/player_colors.h"
#include "game/game_manager.h"
#include "platform/render/text_mesh.h"

using namespace theme;

namespace {

constexpr float kPinSize = 60;
// At 500 and above the pins take over; below it the labels are shown.
constexpr float kOwnLabelsReadableBelow = 500;  // the camera's zoom
constexpr float kPinGap = 4;                    // above a spawner's label, in pixels

}  // namespace

StartPins::StartPins(SceneObject& object, const ui::Slot& slot, GameManager& manager)
    : Element(object, slot), manager_(manager) {
    for (int i = 0; i < kMaxPlayers; ++i) {
        pins_[i] =
            &Picture(*this, "skin/knob",
                     {.anchor = ui::Anchor::Centre, .width = kPinSize, .height = kPinSize, .flow = ui::Flow::Stack});
        // Pin 0 reads "1", in step with startingPos, which counts from 1.
        Label(*pins_[i], "StartPin", kValue.Centred().Colored(kInkOnAccent)).SetNumber(i + 1);
        pins_[i]->SetActive(false);
    }
    SetUpdating(true);
}

// Over its own label, and clear of a spawner's label below it on the same cell.
Vec2 StartPins::PinPlace(const PlayerStartPos& start) const {
    Vec2 place = start.label.object.Position();
    if (const SpawnerPoint* spawner = manager_.generator.spawners.GetSpawnerWithPoint(start.myPoint)) {
        // Half the pin in screen pixels plus the gap, turned into world units. With a scale factor
        // of 1 and 2 pixels per unit that is (30 + 4) / 2 = 17.
        const float halfPin = (kPinSize / 2 * canvas.ScaleFactor() + kPinGap) / object.scene.camera.PixelsPerUnit();
        place.y = std::max(place.y, spawner->nameplate.Bounds().max.y + halfPin);
    }
    return place;
}

void StartPins::LateUpdate() {
    const Camera& camera = object.scene.camera;
    const std::vector<PlayerStartPos*>& starts = manager_.generator.listOfPlayerStartPos;
    for (size_t i = 0; i < pins_.size(); ++i) {
        // The index test comes first because a map may have fewer starts than there are pins.
        const bool isShown = i < starts.size() && camera.orthographicSize >= kOwnLabelsReadableBelow &&
                             camera.View().Contains(starts[i]->object.Position());
        pins_[i]->SetActive(isShown);
        if (i < starts.size()) starts[i]->label.object.SetActive(!isShown);  // it would stick out on both sides
        if (isShown) pins_[i]->object.SetLocalPosition(ScreenToLocal(camera.WorldToScreen(PinPlace(*starts[i]))));
    }
    for (const PlayerInfo* player : manager_.scenarios.players.Records()) {
        // A player at position 3 colours pins_[2]; those who will not play are passed over.
        if (player->WillPlay) pins_[player->startingPos - 1]->paint.color = playerPossibleColors[player->currentColor];
    }
}
