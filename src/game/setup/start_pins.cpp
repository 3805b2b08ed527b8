#include "game/setup/start_pins.h"

#include "board/map_generator.h"
#include "common/player_colors.h"
#include "game/game_manager.h"
#include "platform/render/text_mesh.h"

using namespace theme;

namespace {

constexpr float kPinSize = 60;
constexpr float kOwnLabelsReadableBelow = 500;  // the camera's zoom

}  // namespace

StartPins::StartPins(SceneObject& object, const ui::Slot& slot, GameManager& manager)
    : Element(object, slot), manager_(manager) {
    for (int i = 0; i < kMaxPlayers; ++i) {
        pins_[i] =
            &Picture(*this, "skin/knob",
                     {.anchor = ui::Anchor::Centre, .width = kPinSize, .height = kPinSize, .flow = ui::Flow::Stack});
        Label(*pins_[i], "StartPin", kValue.Centred().Colored(kInkOnAccent)).SetNumber(i + 1);
        pins_[i]->SetActive(false);
    }
    SetUpdating(true);
}

void StartPins::LateUpdate() {
    const Camera& camera = object.scene.camera;
    const std::vector<PlayerStartPos*>& starts = manager_.generator.listOfPlayerStartPos;
    for (size_t i = 0; i < pins_.size(); ++i) {
        const bool isShown = i < starts.size() && camera.orthographicSize >= kOwnLabelsReadableBelow &&
                             camera.View().Contains(starts[i]->object.Position());
        pins_[i]->SetActive(isShown);
        if (i < starts.size()) starts[i]->label.object.SetActive(!isShown);  // it would stick out on both sides
        if (isShown)
            pins_[i]->object.SetLocalPosition(ScreenToLocal(camera.WorldToScreen(starts[i]->object.Position())));
    }
    for (const PlayerInfo* player : manager_.scenarios.players.Records()) {
        if (player->WillPlay) pins_[player->startingPos - 1]->paint.color = playerPossibleColors[player->currentColor];
    }
}
