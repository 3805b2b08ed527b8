#include "game/setup/scenario_panel.h"

#include "board/map_generator.h"
#include "game/camera/camera_rts.h"
#include "game/game_manager.h"
#include "game/setup/list_header.h"
#include "game/setup/start_pins.h"

using namespace theme;
using ui::Anchor;

namespace {

constexpr float kListWidth = 480;
constexpr float kCornerButtons = 2 * (kButtonHeight + kTight);

ui::Element& BuildListPanel(GameManager& manager, ui::Element& parent) {
    ui::Element& panel =
        Panel(parent, "ScenarioList",
              {.anchor = Anchor::Left, .width = kListWidth, .height = ui::kFill, .padding = kGap, .gap = kGap});
    AddListHeader(manager, panel, "menuScenarios");
    return panel;
}

}  // namespace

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

void ScenarioPanel::ShowBackdrop(const char* noticeKey) {
    backdrop_.SetActive(true);
    Translate(notice_, noticeKey);
    notice_.Parent()->SetActive(true);
}

void ScenarioPanel::PressLoadSavedFile(int indexToLoad) {
    manager_.object.StartRoutine(LoadSavedFileOfMap(indexToLoad), "LoadSavedFileOfMap");
}

FrameRoutine ScenarioPanel::LoadSavedFileOfMap(int indexToLoad) {
    while (!manager_.generator.canChangeMap) co_await NextFrame();
    manager_.sounds.Play(Sound::soundClick);
    currentSlotToLoadFileSelected = indexToLoad;
    list.Mark(indexToLoad);
    RefreshAfterSelectingScenario();
    if (!manager_.flow.PressLoadMapFromFile()) {
        ShowBackdrop("setupMapDamaged");
        co_return;
    }
    backdrop_.SetActive(false);
    startPins_.SetActive(true);
    notice_.Parent()->SetActive(false);
    while (!manager_.generator.canChangeMap) co_await NextFrame();
    FrameMap();
}

void ScenarioPanel::RefreshAfterSelectingScenario() {
    Dice& dice = manager_.generator.dice;
    players.Fill(list.mapsSavedFiles[*currentSlotToLoadFileSelected].PlayerCount, gameOptions.GetStartingMoney(),
                 [&dice](PlayerInfo& player) {
                     if (!player.isHumanPlayer) player.faction = static_cast<Faction>(dice.Range(0, 2));
                 });
    lineUp_.SetActive(true);
    ButtonStartGame.SetActive(true);
    SelectScenariosButtonShowHide.SetActive(true);
}

// Fits the whole board into the room that the panels leave.
void ScenarioPanel::FrameMap() {
    const MapGenerator& generator = manager_.generator;
    Rect board;
    for (const WalkableCell* cell : generator.cells) {
        if (!cell->IsPartOfMap) continue;
        const Vec2 low = cell->Position() + kTopFace - kCellSize, high = cell->Position() + kTopFace + kCellSize;
        board = {{std::min(board.min.x, low.x), std::min(board.min.y, low.y)},
                 {std::max(board.max.x, high.x), std::max(board.max.y, high.y)}};
    }

    const Vec2 screen = manager_.object.scene.camera.ScreenSize();
    const Rect room = IsShown() ? view_.ScreenRect() : Rect{{}, screen};
    const float unitsPerPixel =
        std::max(board.Size().x / std::max(1.f, room.Size().x), board.Size().y / std::max(1.f, room.Size().y));
    manager_.camera.Survey(board.Centre() + (screen / 2 - room.Centre()) * unitsPerPixel,
                           std::max(CameraRTS::minZoom, unitsPerPixel * screen.y / 2));
}

void ScenarioPanel::PressShowHideScenariosPanel() {
    manager_.sounds.Play(Sound::soundClick);
    isDisplayingOnlyMap = !isDisplayingOnlyMap;
    SelectScenariosPanel.SetActive(!isDisplayingOnlyMap);
    Translate(SelectScenariosButtonShowHide.label, isDisplayingOnlyMap ? "setupShowPanel" : "setupShowMap");
    FrameMap();
}

void ScenarioPanel::CloseForGame() {
    manager_.object.StopRoutine("LoadSavedFileOfMap");
    startPins_.SetActive(false);
    ClosePanelWithAnimationScale(SelectScenariosPanel);
    SelectScenariosButtonShowHide.SetActive(false);
}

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
