// The picked mission's picture, story and objectives, over the choice of difficulty and the start button.
#pragma once

#include "common/theme.h"
#include "rules/player_info.h"

class GameManager;

class Briefing {
public:
    Briefing(GameManager& manager, ui::Element& parent);

    void RefreshMissionSelectInformation();
    void Hide();  // leaves a hint to pick a mission

    Difficulty ChosenDifficulty() const { return static_cast<Difficulty>(SelectMissionsDifficultySelect->Value()); }

private:
    GameManager& manager_;
    ui::Element& hint_;
    ui::Element& SelectMissionDescription;
    ui::Image& picture_;
    ui::Text* name_;
    ui::Text* description_;
    ui::Text* objectives_;
    ui::Dropdown* SelectMissionsDifficultySelect;
};
