// Repeats the numbers of the start positions over a map that is seen from too far to read its own, each in the colour
// of the player who has chosen it.
#pragma once

#include <array>

#include "board/board_metrics.h"
#include "common/theme.h"

class GameManager;
class PlayerStartPos;

class StartPins final : public ui::Element {
public:
    StartPins(SceneObject& object, const ui::Slot& slot, GameManager& manager);

    void LateUpdate() override;

private:
    Vec2 PinPlace(const PlayerStartPos& start) const;  // in the world

    GameManager& manager_;
    std::array<ui::Image*, kMaxPlayers> pins_{};  // by position
};
