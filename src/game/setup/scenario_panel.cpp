/*
 * Builds the scenario set-up screen and carries a pick from the list to the board.
 * PressLoadSavedFile starts a routine that waits until the generator allows a change of map,
 * records the pick, fills the player rows and then loads the map. The backdrop stands in front
 * until a load succeeds, and HasMapOnBoard reads nothing but its visibility. The picked index is
 * shared state: PickedPath and RefreshAfterSelectingScenario both use it to look into the list.
 */
#include "game/setup/scenario_panel.h"

#include "board/map_generator.h"
#include "game/game_manager.h"
#include "game/setup/list_header.h"
#include "game/setup/start_pins.h"

using namespace theme;
using ui::Anchor;

namespace {

constexpr float kListWidth = 480;
// Room for two buttons with a gap each, which the show/hide button leaves free to its right.
constexpr float kCornerButtons = 2 * (kButtonHeight + kTight);

ui::Element& BuildListPanel(GameManager& manager, ui::Element& parent) {
    ui::Element& panel =
        Panel(parent, "ScenarioList",
              {.anchor = Anchor::Left, .width = kListWidth, .height = ui::kFill, .padding = kGap, .gap = kGap});
    AddListHeader(manager, panel, "menuScenarios");
    return panel;
}

}  // namespace

// Members are initialised in the order the class declares them, and later ones build on earlier
// ones: notice_ needs view_, list and lineUp_ need SelectScenariosPanel, and ButtonStartGame needs
// gameOptions.row. Keep that order when adding a part.
ScenarioPanel::ScenarioPanel(GameManager& manager)
    : manager_(manager),
      startPins_(manager.panelLayer.AddChild<StartPins>("StartPins", {.anchor = Anchor::Fill}, manager)),
      backdrop_(theme::Backdrop(manager.panelLayer, "pictures/campaign", {.anchor = Anchor::Fill})),
      SelectScenariosPanel(ui::Column(
          manager.panelLayer,
          {.anchor = Anchor::Fill, .margin = kGap, .padding = {kListWidth + kGap, 0, 0, 0}, .align = ui::Align::Centre},
          "SelectScenariosPanel")),
      view_(ui::Stack(SelectScenariosPanel, {.width = ui::kFill, .grow = 1})),
      lineUp_(
          Panel(SelectScenariosPanel, "LineUp", {.width = ui::kFill, .maxWidth = 1560, .padding = kGap, .gap = 12})),
      notice_(Label(Panel(view_, "Notice", {.anchor = Anchor::Bottom, .margin = kGap, .padding = {kWide, kPad}}),
                    "ScenarioNotice", kBody.Sized(30))),
      SelectScenariosButtonShowHide(
          PlainButton(manager.panelLayer, "SelectScenariosButtonShowHide", {"setupShowMap", "icons/map"},
                      [this] { PressShowHideScenariosPanel(); },
                      {.anchor = Anchor::TopRight, .margin = {0, kGap, kGap + kCornerButtons, 0}})),
      list(manager, BuildListPanel(manager, SelectScenariosPanel)),
      players(manager, lineUp_),
      gameOptions(manager, lineUp_),
      ButtonStartGame(PrimaryButton(gameOptions.row, "ButtonStartGame", {"setupStartGame", "icons/play"},
                                    [&manager] { manager.flow.PressStartGame(); }, {.width = 230, .height = 112})) {
    backdrop_.takesPointer = true;
    // The line-up stays hidden until the first pick, and PressPlayScenarios opens the rest.
    for (ui::Element* part : {&startPins_, &backdrop_, &SelectScenariosPanel, &lineUp_}) part->SetActive(false);
    SelectScenariosButtonShowHide.SetActive(false);
}

std::string ScenarioPanel::PickedPath() const {
    return currentSlotToLoadFileSelected ? "Maps/" + list.mapsSavedFiles[*currentSlotToLoadFileSelected].FileName : "";
}

void ScenarioPanel::PressPlayScenarios() {
    SelectScenariosPanel.SetActive(true);
    ShowBackdrop("setupPickHint");
    list.RefreshPlayScenariosPanel();
}

void ScenarioPanel::PressClosePlayScenarios() { manager_.sounds.Play(Sound::soundClick); }

// The text sits in a plate of its own, so the plate, its parent, is what gets shown and hidden.
void ScenarioPanel::ShowBackdrop(const char* noticeKey) {
    backdrop_.SetActive(true);
    Translate(notice_, noticeKey);
    notice_.Parent()->SetActive(true);
}

void ScenarioPanel::PressLoadSavedFile(int indexToLoad) {
    // The name is the handle by which CloseForGame stops the routine.
    manager_.object.StartRoutine(LoadSavedFileOfMap(indexToLoad), "LoadSavedFileOfMap");
}

// Nothing is changed before the wait ends, so a routine stopped while waiting leaves the earlier
// pick as it was.
FrameRoutine ScenarioPanel::LoadSavedFileOfMap(int indexToLoad) {
    while (!manager_.generator.canChangeMap) co_await NextFrame();
    manager_.sounds.Play(Sound::soundClick);
    // Must come before RefreshAfterSelectingScenario, which dereferences the pick without testing
    // it.
    currentSlotToLoadFileSelected = indexToLoad;
    list.Mark(indexToLoad);
    RefreshAfterSelectingScenario();
    // When loading fails, the row stays marked and the pick stays set, but the backdrop comes
    // back, so HasMapOnBoard is false.
    if (!manager_.flow.PressLoadMapFromFile()) {
        ShowBackdrop("setupMapDamaged");
        co_return;
    }
    backdrop_.SetActive(false);
    startPins_.SetActive(true);
    notice_.Parent()->SetActive(false);
}

void ScenarioPanel::RefreshAfterSelectingScenario() {
    Dice& dice = manager_.generator.dice;
    // The row count comes from the picked file. Players who are not human get a faction drawn from
    // the generator's dice.
    players.Fill(list.mapsSavedFiles[*currentSlotToLoadFileSelected].PlayerCount, gameOptions.GetStartingMoney(),
                 [&dice](PlayerInfo& player) {
                     if (!player.isHumanPlayer) player.faction = static_cast<Faction>(dice.Range(0, 2));
                 });
    lineUp_.SetActive(true);
    ButtonStartGame.SetActive(true);
    SelectScenariosButtonShowHide.SetActive(true);
    manager_.MoveCameraTarget({});  // the middle of the board
}

void ScenarioPanel::PressShowHideScenariosPanel() {
    manager_.sounds.Play(Sound::soundClick);
    isDisplayingOnlyMap = !isDisplayingOnlyMap;
    // The button is a child of the panel layer, not of this panel, so it stays to bring the panel
    // back. Its label names what the next press will do.
    SelectScenariosPanel.SetActive(!isDisplayingOnlyMap);
    Translate(SelectScenariosButtonShowHide.label, isDisplayingOnlyMap ? "setupShowPanel" : "setupShowMap");
}

void ScenarioPanel::CloseForGame() {
    // A routine still waiting for the generator would otherwise wake later and show the pins and
    // the buttons again.
    manager_.object.StopRoutine("LoadSavedFileOfMap");
    startPins_.SetActive(false);
    ClosePanelWithAnimationScale(SelectScenariosPanel);
    SelectScenariosButtonShowHide.SetActive(false);
}

// Returns to the state before a pick: PickedPath is empty, the backdrop covers the board, and the
// start button stays hidden until RefreshAfterSelectingScenario shows it.
void ScenarioPanel::OpenAfterGame() {
    currentSlotToLoadFileSelected.reset();
    list.Mark(std::nullopt);
    players.Clear();
    ButtonStartGame.SetActive(false);
    SelectScenariosButtonShowHide.SetActive(true);
    ShowBackdrop("setupPickHint");
    OpenPanelWithAnimationScale(SelectScenariosPanel);
    list.ScrollToTop();
}
