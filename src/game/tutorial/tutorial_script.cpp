/*
 * Builds a tutorial's window, turns its pages, and opens or closes it for the selected mission.
 * The constructor makes a sheet for every page at once; after that ShowPage only switches their
 * visibility and derives the title, the number and the buttons from indexOfTutorialDisplaying.
 * Tutorials creates a script when it is first needed and keeps it, so a window opened again still
 * shows the page it was left on.
 */
#include "game/tutorial/tutorial_script.h"

#include <algorithm>

#include "game/game_manager.h"
#include "game/hud/hud.h"
#include "game/tutorial/tutorial_pages.h"

namespace {

constexpr ui::Layout kWindow{.anchor = ui::Anchor::TopRight, .margin = {0, 116, theme::kGap, 0}, .width = 620};
constexpr float kPictureHeight = 255;
constexpr float kTextHeight = 235;  // the buttons stay where they are from page to page

}  // namespace

// The panel's name counts from 1: tutorial 0 becomes "Tutorial1Panel". The buttons' callbacks hold
// this object's address, so it must stay where it was built.
TutorialScript::TutorialScript(GameManager& manager, size_t tutorial)
    : panel(theme::MakeDialog(manager.hud.lessons, "Tutorial" + std::to_string(tutorial + 1) + "Panel", "", kWindow)),
      manager_(manager),
      // The page number keeps its place on the first page, where this button hides.
      Button_previous(theme::IconButton(ui::Row(panel.Footer(), {.width = theme::kButtonHeight}), "Button_previous",
                                        "icons/arrow_left", [this] { PressPreviousTutorial(); })),
      pageNumber_(theme::Label(panel.Footer(), "PageNumber", theme::kNote.Centred(), {.grow = 1})),
      Button_next(theme::PrimaryButton(panel.Footer(), "Button_next", "lessonNext", [this] { PressNextTutorial(); },
                                       {.width = 240})),
      done_(theme::PrimaryButton(panel.Footer(), "CloseTutorial", "lessonDone", [this] { CloseTutorial(); },
                                 {.width = 240})) {
    panel.scrim.SetActive(false);
    panel.AddCloseButton("CloseTutorial", [this] { CloseTutorial(); });
    for (const TutorialPage& page : PagesOfTutorial(tutorial)) {
        // The sheet is named after the page's key because ShowPage reads that name back as the
        // title's key.
        ui::Element& sheet = ui::Column(panel.body, {.gap = theme::kTight}, std::string(page.key));
        sheet.AddChild<Diorama>("Picture", {.height = kPictureHeight}, page.picture);
        ui::Element& words = ui::Column(sheet, {.minHeight = kTextHeight, .gap = theme::kTight});
        theme::Caption(words, std::string(page.key) + "Text", theme::kBody.Sized(26));
        if (!page.caution.empty())
            theme::Caption(words, std::string(page.caution), theme::kBody.Sized(26).Colored(theme::kAccent));
        tutorialsList.push_back(&sheet);
    }
    // Needs the finished list, with at least one page in it.
    ShowPage();
}

void TutorialScript::TurnTo(int index) {
    manager_.sounds.Play(Sound::soundClick);
    // Turning past either end stays on the end page: with five pages, 5 becomes 4 and -1 becomes
    // 0.
    indexOfTutorialDisplaying = std::clamp(index, 0, static_cast<int>(tutorialsList.size()) - 1);
    ShowPage();
}

void TutorialScript::ShowPage() {
    const ui::Element* shown = tutorialsList[indexOfTutorialDisplaying];
    for (ui::Element* page : tutorialsList) page->SetActive(page == shown);
    Translate(panel.title, shown->object.name);
    pageNumber_.SetText(std::to_string(indexOfTutorialDisplaying + 1) + " / " + std::to_string(tutorialsList.size()));
    Button_previous.SetActive(shown != tutorialsList.front());
    // Next and done take turns: done appears only on the last page, where next is hidden.
    Button_next.SetActive(shown != tutorialsList.back());
    done_.SetActive(shown == tutorialsList.back());
}

void TutorialScript::CloseTutorial() {
    manager_.sounds.Play(Sound::soundClick);
    ClosePanelWithAnimationScale(panel);
}

void Tutorials::CheckTutorials() {
    if (!manager_.settings.IsTutorial()) return;
    // The mission's index doubles as the tutorial's number.
    const auto tutorial = static_cast<size_t>(manager_.settings.indexOfMissionSelected);
    // Built in place, so the addresses held by the button callbacks stay valid.
    if (!scripts_[tutorial]) scripts_[tutorial].emplace(manager_, tutorial);
    OpenPanelWithAnimationScale(scripts_[tutorial]->panel);
}

void Tutorials::Close() {
    for (std::optional<TutorialScript>& script : scripts_) {
        // Tutorials that were never opened have no script and are passed over.
        if (script) ClosePanelWithAnimationScale(script->panel);
    }
}
