/*
 * Builds a panel with a terrain page, a units page and a note about the current choice. AddEntry
 * makes the buttons for tools and units alike and records each one in entries_ with its pick and
 * note. A click only reports the pick through onPick_; the button is marked when the owner of the
 * palette answers with Highlight. Hovering changes the note for a while, and leaving brings back
 * that of the last pick.
 */
#include "editor/palette.h"

#include "common/localization.h"
#include "editor/owner_looks.h"
#include "editor/tool_faces.h"
#include "game/board_input/cell_picture.h"
#include "game/hud/hud_pictures.h"
#include "platform/platform.h"

namespace {

using namespace theme;
using ui::Anchor;

constexpr int kToolColumns = 6, kUnitColumns = 5;
constexpr float kToolHeight = 84, kUnitHeight = 100, kButtonGap = 6;
constexpr float kTitleHeight = 34, kNoteHeight = 140;

ui::Element& AddTitle(ui::Element& page, std::string_view key) {
    ui::Element& row = ui::Row(page, {.height = kTitleHeight});
    Caption(row, std::string(key), kNote.OneLine(), {.grow = 1});
    return row;
}

ui::Element& AddGrid(ui::Element& page, int columns) { return ui::Grid(page, {.columns = columns, .gap = kButtonGap}); }

// Buttons, grounds and features lie in three atlases. As children of each button they would cost three draw calls a
// button; as layers over the whole grid they cost three in all.
void LayPicturesOver(ui::Element& grid, std::span<const ToolFace> tools, std::string_view ToolFace::*piece) {
    constexpr float kInset = 4;
    SpriteLibrary& sprites = grid.object.scene.platform.content.sprites;
    // Must have the same columns and gap as the grid of buttons below it, so that picture i lies
    // on button i.
    ui::Element& layer = ui::Grid(grid, {.anchor = Anchor::Fill, .columns = kToolColumns, .gap = kButtonGap});
    for (const ToolFace& face : tools) {
        // A face without this piece still gets an empty child, or the pictures after it would
        // slide one cell forward. The height is the button's less the inset at both ends: 84 - 2 *
        // 4 = 76.
        auto& picture = layer.AddChild<CellPicture>({}, {.margin = kInset, .height = kToolHeight - 2 * kInset});
        if (!(face.*piece).empty()) picture.pieces = {{sprites.Get(face.*piece)}};
    }
}

}  // namespace

Palette::Palette(ui::Element& parent, std::function<void(Pick)> onPick)
    : MoreButtonsPanel(
          Panel(parent, "MoreButtonsPanel",
                {.anchor = Anchor::TopLeft, .margin = kGap, .width = kWidth, .padding = kGap, .gap = kTight})),
      onPick_(std::move(onPick)) {
    ui::Element& tabs = AddGrid(MoreButtonsPanel, 2);
    terrainTab_ = &PlainButton(tabs, "PressEditMap", {"editorTerrain", "icons/map"}, [this] { PressEditMap(); });
    unitsTab_ = &PlainButton(tabs, "PressAddUnits", {"editorUnits", "icons/class_heavy"}, [this] { PressAddUnits(); });

    EditMapButtonsPanel = &ui::Column(MoreButtonsPanel, {.gap = 2}, "EditMapButtonsPanel");
    AddUnitsButtonsPanel = &ui::Column(MoreButtonsPanel, {.gap = 2}, "AddUnitsButtonsPanel");
    // Also makes the PlayerCount label, so it must run before SetPlayerCount is called.
    FillTerrainPage();
    FillUnitsPage();

    ui::Element& note =
        Inset(MoreButtonsPanel, "ToolNote", {.minHeight = kNoteHeight, .padding = {kGap, kTight}, .gap = 2});
    noteName_ = &Label(note, "ToolName", kValue.Colored(kAccent));
    noteHint_ = &Label(note, "ToolHint", kNote.Colored(kInk));

    ShowNote(pickedNote_);
    PressEditMap();
    // This text is joined from a translated word and a number, so a new language means building it
    // again from the stored count.
    OnLanguageChange(MoreButtonsPanel, [this] { SetPlayerCount(playerCount_); });
    // Hidden until the editor has a board and shows the panel.
    MoreButtonsPanel.SetActive(false);
}

// A pick that matches no entry unmarks all buttons but leaves the last note in place.
void Palette::Highlight(Pick pick) {
    for (const Entry& entry : entries_) {
        entry.button->SetSelected(entry.pick == pick);
        entry.button->icon.paint.color = entry.pick == pick ? kAccent : kInk;
        if (entry.pick == pick) pickedNote_ = entry.note;
    }
    ShowNote(pickedNote_);
}

void Palette::SetPlayerCount(int count) {
    playerCount_ = count;
    PlayerCount->SetText(Localized("playercount") + " " + std::to_string(count));
}

void Palette::FillTerrainPage() {
    ui::Element* lastTitle = nullptr;
    for (const ToolGroup& group : tool_faces::kTerrainPage) {
        lastTitle = &AddTitle(*EditMapButtonsPanel, group.titleKey);
        ui::Element& grid = AddGrid(*EditMapButtonsPanel, kToolColumns);
        for (const ToolFace& face : group.tools) AddTool(grid, face);
        // The first tool speaks for its group: with nothing beneath it, the group relies on the
        // icons that AddTool sets. AddTool decides tool by tool, so within a group either all or
        // none should have a picture beneath.
        if (group.tools.front().beneath.empty()) continue;
        // The ground goes in first, so that the feature is drawn over it.
        LayPicturesOver(grid, group.tools, &ToolFace::beneath);
        LayPicturesOver(grid, group.tools, &ToolFace::sprite);
    }
    // After the loop lastTitle is the row of the last group, where the count stands beside the
    // title. The page needs at least one group for this.
    PlayerCount = &Label(*lastTitle, "PlayerCount", kNote.Colored(kInk).OneLine());
}

void Palette::FillUnitsPage() {
    ui::Element& tools = AddGrid(*AddUnitsButtonsPanel, kUnitColumns);
    for (const ToolFace& face : tool_faces::kUnitsPage) AddTool(tools, face);
    // Two passes over the same table, terrans first, put each type into exactly one of the grids.
    for (const bool bugs : {false, true}) {
        AddTitle(*AddUnitsButtonsPanel, bugs ? "editorBugs" : "editorTerrans");
        ui::Element& grid = AddGrid(*AddUnitsButtonsPanel, kUnitColumns);
        for (const UnitType& type : kUnitTypes) {
            if (IsBugType(type.id) == bugs) AddUnit(grid, type);
        }
    }
}

void Palette::AddTool(ui::Element& grid, const ToolFace& face) {
    // The name ends in the tool's enum value, so reordering Tool renames the buttons.
    Button& button = AddEntry(grid, "PressSelectedTypeOfTileToDraw:" + std::to_string(static_cast<int>(face.tool)),
                              face.tool, {face.nameKey, face.hintKey}, kToolHeight);
    // Tools with a ground get their pictures from the layers over the grid, so their own icon
    // stays untouched.
    if (!face.beneath.empty()) return;
    button.icon.SetSprite(face.sprite);
    button.icon.EditLayout() = {.anchor = Anchor::Fill, .margin = kGap};
    button.icon.SetActive(true);
}

void Palette::AddUnit(ui::Element& grid, const UnitType& type) {
    Button& button = AddEntry(grid, "PressSelectUnitToDraw:" + std::to_string(static_cast<int>(type.id)), type.id,
                              {type.key, "editorUnitHint"}, kUnitHeight);
    ui::Image& portrait = Picture(button, PortraitOf(type.id), {.anchor = Anchor::Fill, .margin = 4});
    // A sample colour only: bugs appear in that of player 1 and terrans in that of player 2. A
    // placed unit is coloured by its real owner.
    portrait.paint.team = ColorOfOwner(IsBugType(type.id) ? 1 : 2);
}

Button& Palette::AddEntry(ui::Element& grid, std::string name, Pick pick, Note note, float height) {
    Button& button = Card(grid, std::move(name), [this, pick] { onPick_(pick); }, {.height = height});
    // The button's own note is copied, but pickedNote_ is read when the pointer leaves, so a pick
    // made during the hover already counts.
    button.OnHover([this, note](bool over) { ShowNote(over ? note : pickedNote_); });
    entries_.push_back({pick, note, &button});
    return button;
}

// Exactly one page is shown, and turning it leaves the current pick as it was, even if its button
// is now hidden.
void Palette::ShowPage(bool units) {
    EditMapButtonsPanel->SetActive(!units);
    AddUnitsButtonsPanel->SetActive(units);
    terrainTab_->SetSelected(!units);
    unitsTab_->SetSelected(units);
}

void Palette::ShowNote(const Note& note) {
    Translate(*noteName_, std::string(note.nameKey));
    Translate(*noteHint_, std::string(note.hintKey));
}
