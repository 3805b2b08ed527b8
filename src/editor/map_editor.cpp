/*
 * The constructor builds the editor's interface on the HUD layer and hooks itself to clicks on the
 * board. A choice in the palette is kept in typeOfTileToDraw, and a later click on a cell hands it
 * to the brush or, for Select, to the property sheets. Generating and loading both end in
 * OnNewBoard, which drops what belonged to the old board and starts PresentBoard to show the new
 * one's owners and player count. The save and load panels share one closing path.
 */
#include "editor/map_editor.h"

#include "board/map_generator.h"
#include "common/localization.h"
#include "editor/owner_looks.h"
#include "game/board_input/action_menu_view.h"
#include "game/board_input/board_input.h"
#include "game/camera/camera_rts.h"
#include "game/game_manager.h"
#include "platform/numbers.h"
#include "platform/platform.h"

namespace {

using namespace theme;

constexpr int kSmallestSide = 6, kUsualSide = 10;

// Wider than in a game, and with the board in the room that the palette leaves.
constexpr float kStartingZoom = 560;
constexpr Vec2 kStartingView{-300, 60};

ui::Element& MakeWelcome(ui::Element& parent) {
    ui::Element& welcome =
        ui::Column(parent, {.anchor = ui::Anchor::Centre, .width = 640, .gap = kGap, .align = ui::Align::Centre});
    Icon(welcome, "icons/editor", 128, kAccent);
    Caption(welcome, "menuEditor", kTitle.Centred());
    Caption(welcome, "editorWelcome", kBody.Colored(kMuted).Centred(), {.width = ui::kFill});
    return welcome;
}

// A save closes its panel; this line says that it worked, and where to find the map, then goes.
constexpr float kSavedNoteSeconds = 3;

FrameRoutine HideAfter(ui::Element* element, float seconds) {
    co_await Seconds(seconds);
    element->SetActive(false);
}

}  // namespace

// Members are built in the order of their declaration, so generator_ must stay declared ahead of
// brush_ and properties_, which are built from it.
MapEditor::MapEditor(SceneObject& object, GameManager& manager)
    : Component(object),
      manager_(manager),
      generator_(manager.generator),
      brush_(generator_),
      welcome_(MakeWelcome(manager.hudLayer)),
      palette_(manager.hudLayer, [this](Pick pick) { OnPick(pick); }),
      properties_(manager.hudLayer, generator_, manager.boardInput.actionMenu.hexTileSelectionForAction),
      savePanel_(
          manager, [this] { ClosePanelsSaveAndLoad(); }, [this](const std::string& name) { ShowSaved(name); }),
      loadPanel_(
          manager, [this] { OnNewBoard(); }, [this] { ClosePanelsSaveAndLoad(); }) {
    object.tag = "mapeditor";
    object.scene.platform.display.runInBackground = true;
    manager.boardInput.onEditorClick = [this](HexPoint point) { AfterClickWhileOnMapEditor(point); };
    manager.camera.SnapZoom(kStartingZoom);
    BuildToolbar();
}

void MapEditor::BuildToolbar() {
    constexpr ui::Layout kGroup{.flow = ui::Flow::Row, .padding = kGap, .gap = kTight};
    // The left margin clears the palette, which itself stands kGap from the edge.
    ui::Element& toolbar = ui::Row(
        manager_.hudLayer,
        {.anchor = ui::Anchor::TopLeft, .margin = {kGap + Palette::kWidth + kTight, kGap, 0, 0}, .gap = kTight});

    ui::Element& generate = Panel(toolbar, "MapEditorGenerateMapPanel", kGroup);
    Caption(generate, "editorSize", kBody.OneLine(), {.margin = {kTight, 0}});
    sizeOfTheMapInputer = &Field(generate, "sizeOfTheMapInputer", {}, {}, {.width = 96, .height = kButtonHeight});
    sizeOfTheMapInputer->SetText(std::to_string(kUsualSide));
    PlainButton(generate, "PressGenerateMap", {"editorGenerate", "icons/generate"}, [this] { PressGenerateMap(); });

    ui::Element& files = Panel(toolbar, "MapEditorSaveLoadPanel", kGroup);
    PlainButton(files, "PressSaveMap", {"editorSave", "icons/save"}, [this] { PressSaveMap(); });
    PlainButton(files, "PressLoadMap", {"editorLoad", "icons/load"}, [this] { PressLoadMap(); });

    // At the foot of the strip of board between the palette and the property sheets, where it hides no panel.
    constexpr ui::Insets kStrip{kGap + Palette::kWidth + kGap, kGap, kGap + Properties::kWidth, kGap};
    ui::Element& strip = ui::Column(manager_.hudLayer, {.anchor = ui::Anchor::Fill, .margin = kStrip});
    // The width is what the strip leaves on the smallest canvas, so a long name can't push the
    // note under the panels at its sides.
    savedNote_ =
        &Panel(strip, "SavedNote",
               {.anchor = ui::Anchor::Bottom, .maxWidth = ui::Canvas::kMinimumSize.x - kStrip.left - kStrip.right});
    savedNote_->takesPointer = false;  // the board under it stays in reach
    savedText_ = &Label(*savedNote_, "SavedNoteText", kBody.Centred());
    savedNote_->SetActive(false);
}

void MapEditor::ShowSaved(const std::string& name) {
    savedText_->SetText(Localized("editorSaved") + "\u201C" + name + "\u201D");
    savedNote_->SetActive(true);
    // Stops the countdown of an earlier save. Without this, saves at 0 and 2 seconds would hide
    // the second note at 3 instead of 5.
    savedNote_->object.StopAllRoutines();
    savedNote_->object.StartRoutine(HideAfter(savedNote_, kSavedNoteSeconds));
}

void MapEditor::PressGenerateMap() {
    // Text that is no number gives 10, and a number out of range goes to the nearest limit, so 3
    // becomes 6.
    const int side =
        std::clamp(ParseInt(sizeOfTheMapInputer->GetText()).value_or(kUsualSide), kSmallestSide, kMaxMapWidth);
    // Written back, so that the field shows the side that is really built.
    sizeOfTheMapInputer->SetText(std::to_string(side));
    generator_.builder.BuildGrid(side);
    OnNewBoard();
}

void MapEditor::OnNewBoard() {
    // The selection may still refer to things on the old board, so it goes before anything else.
    properties_.ClearSelection();
    welcome_.SetActive(false);
    palette_.MoreButtonsPanel.SetActive(true);
    manager_.camera.JumpTo(kStartingView);
    // Ends a PresentBoard that still waits for an earlier board. The saved note counts down on its
    // own object and isn't cut short.
    object.StopAllRoutines();
    object.StartRoutine(PresentBoard());
}

FrameRoutine MapEditor::PresentBoard() {
    // The board may still be in the making when the routine starts; owners and start positions are
    // read only once the generator allows changes.
    co_await Until([this] { return generator_.canChangeMap; });
    ShowAllOwners(generator_);
    palette_.SetPlayerCount(generator_.startPositions.GetNumberOfPlayerPos());
}

void MapEditor::OnPick(Pick pick) {
    // get_if gives null for a kind that the pick doesn't hold, so at most one of the two calls is
    // made.
    if (const Tool* tool = std::get_if<Tool>(&pick)) PressSelectedTypeOfTileToDraw(*tool);
    if (const UnitId* unit = std::get_if<UnitId>(&pick)) PressSelectUnitToDraw(*unit);
}

void MapEditor::PressSelectedTypeOfTileToDraw(Tool value) {
    typeOfTileToDraw = value;
    if (value >= Tool::Grassland && value <= Tool::Fallout) {
        // The distance from Grassland serves as the GroundKind, with Grassland itself at 0. Both
        // enums must therefore list the grounds in the same order.
        generator_.typeOfTerrainSelectedToBeGenerated =
            static_cast<GroundKind>(static_cast<int>(value) - static_cast<int>(Tool::Grassland));
    }
    value == Tool::Select ? properties_.KeepOnlyUnits() : properties_.ClearSelection();
    palette_.Highlight(value);
}

void MapEditor::PressSelectUnitToDraw(UnitId value) {
    typeOfTileToDraw = value;
    properties_.ClearSelection();
    palette_.Highlight(value);
}

void MapEditor::AfterClickWhileOnMapEditor(HexPoint point) {
    // Returns without a new player count, as placing a unit leaves the start positions alone.
    if (const UnitId* unit = std::get_if<UnitId>(&typeOfTileToDraw)) return brush_.AddUnit(*unit, point);
    const Tool* tool = std::get_if<Tool>(&typeOfTileToDraw);
    if (!tool) return;
    // Select is answered here and doesn't reach the brush.
    if (*tool == Tool::Select) return properties_.SelectThisTile(point);
    brush_.Apply(*tool, point);
    // Removing a cell can take a start position with it, so the count is read again after any
    // tool, not just the two for start positions.
    palette_.SetPlayerCount(generator_.startPositions.GetNumberOfPlayerPos());
}

void MapEditor::PressSaveMap() {
    // Read before the panels close; afterwards it would be false each time, and the button could
    // open the panel but not close it. Closing both also means that the two panels don't overlap.
    const bool wasShown = savePanel_.IsShown();
    CloseAllPanels();
    if (!wasShown) savePanel_.RefreshAfterPressSaveMap();
}

void MapEditor::PressLoadMap() {
    const bool wasShown = loadPanel_.IsShown();
    CloseAllPanels();
    if (!wasShown) loadPanel_.RefreshMapFilesToLoad();
}

void MapEditor::CloseAllPanels() {
    savePanel_.Hide();
    loadPanel_.Hide();
}

// The close buttons of both panels come here, so only they add the click sound; the toolbar's
// toggles call CloseAllPanels directly.
void MapEditor::ClosePanelsSaveAndLoad() {
    manager_.sounds.Play(Sound::soundClick);
    CloseAllPanels();
}

const char* MapEditor::GetSettingsFile() const { return SettingsFile::kName; }
