// The top of the scenario list and of the mission list: the way back to the main menu, and a title.
#pragma once

#include "game/game_manager.h"

inline ui::Element& AddListHeader(GameManager& manager, ui::Element& panel, std::string titleKey) {
    ui::Element& header = ui::Row(panel, {.gap = theme::kGap});
    theme::IconButton(header, "PressExitToMainMenu", "icons/arrow_left",
                      [&manager] { manager.boardOptions.PressExitToMainMenu(); }, {.padding = theme::kPad});
    theme::Heading(header, std::move(titleKey), {.grow = 1});
    return header;
}
