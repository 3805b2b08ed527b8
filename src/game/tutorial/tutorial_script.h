// The pages of one tutorial. The window stands at the side and lets play go on, so each lesson can be tried as it is
// read.
#pragma once

#include "common/theme.h"

class GameManager;

class TutorialScript {
public:
    TutorialScript(GameManager& manager, size_t tutorial);
    TutorialScript(const TutorialScript&) = delete;

    void PressNextTutorial() { TurnTo(indexOfTutorialDisplaying + 1); }
    void SetNextTutorial() { PressNextTutorial(); }
    void PressPreviousTutorial() { TurnTo(indexOfTutorialDisplaying - 1); }
    void CloseTutorial();  // it opens again on the same page
    int GetCurrentIndexOfTutorialDisplaying() const { return indexOfTutorialDisplaying; }

    theme::Dialog& panel;

private:
    void TurnTo(int index);
    void ShowPage();

    GameManager& manager_;
    std::vector<ui::Element*> tutorialsList;
    int indexOfTutorialDisplaying = 0;
    theme::Button& Button_previous;
    ui::Text& pageNumber_;
    theme::Button& Button_next;
    theme::Button& done_;
};

class Tutorials {
public:
    explicit Tutorials(GameManager& manager) : manager_(manager) {}

    void CheckTutorials();  // opens the one that belongs to the mission being played, if any
    void Close();

private:
    GameManager& manager_;
    std::array<std::optional<TutorialScript>, 3> scripts_;  // each is made when it is first needed
};
