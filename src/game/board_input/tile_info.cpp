/*
 * Builds a panel with a picture, a name, a description and two bonuses, and fills it from the cell
 * it is given. Describe turns the cell into an Entry of text keys, sprites and optional bonuses,
 * and SetTileInfo copies that into the widgets. The placing is separate: KeepClearOf edits the
 * panel's layout, and IsAtTop reads the answer back from there. The texts and picture are those of
 * the last call and do not follow later changes to the cell.
 */
#include "game/board_input/tile_info.h"

#include "board/map_generator.h"
#include "common/localization.h"
#include "common/theme.h"
#include "game/board_input/cell_picture.h"
#include "game/game_manager.h"
#include "game/hud/hud.h"

namespace {

using namespace theme;

constexpr float kPictureSize = 132;

struct Entry {
    std::string_view nameKey, descriptionKey;
    CellPicture::Pieces pieces;
    // An empty value hides the bonus, while a zero would still show as "+ 0".
    std::optional<int> cover{}, attack{};
};

Entry DescribeWalls(const WalkableCell& cell, const Sprite* ground) {
    Entry entry{"Wall", "wallDesc", {{ground}}, cell.GetDefenseFromWall(), cell.GetAttackFromWall()};
    // The same index names a side in hasWall and in wallSprites. The ground was put in first, so
    // the walls are drawn over it.
    for (size_t side = 0; side < cell.hasWall.size(); ++side) {
        if (cell.hasWall[side]) entry.pieces.push_back({cell.generator.sprites.wallSprites[side]});
    }
    return entry;
}

// Of all that a cell holds, the one thing that matters most in a fight.
Entry Describe(const WalkableCell& cell) {
    const BoardSprites& sprites = cell.generator.sprites;
    const Locations& locations = cell.generator.locations;
    const HexPoint point = cell.myPoint;
    // The ground and hill follow the cell's terrain, but the first sprite of a set stands for its
    // kind, whichever variant the board itself shows.
    const CellPicture::Piece ground{sprites.Of(cell.typeOfGroundTerrain).tops[0]}, water{sprites.waterSprites[0]},
        hill{sprites.Of(cell.typeOfGroundTerrain).hill}, road{sprites.roadSprites[CellPicture::kStraightRoad]};
    const Sprite* forest = sprites.forestSprites[0];
    const int cover = cell.GetCoverFromTile(), attack = cell.GetAttackFromTile();

    // The first match wins, so the order of these tests is the ranking. Walls hide all else, and a
    // hill with a forest must be tested before either alone, or the pair would be described as a
    // bare hill.
    if (cell.HasAnyWall()) return DescribeWalls(cell, ground.sprite);
    if (cell.hasHill && cell.hasForest)
        return {"hillforest", "hillForestDesc", {ground, hill, {forest, CellPicture::kOnHill}}, cover, attack};
    if (cell.hasHill) return {"hill", "hillDesc", {ground, hill}, std::nullopt, attack};
    if (cell.isMountain) return {"mountain", "mountainDesc", {ground, {sprites.mountainSprites[0]}}};
    if (cell.hasForest) return {"forest", "forestDesc", {ground, {forest}}, cover};
    if (locations.HasTerranCity(point)) return {"terranCity", "cityDesc", {{sprites.terranCities[0][0]}}, cover};
    if (locations.HasBugCity(point)) return {"bugCity", "cityDesc", {{sprites.bugCities_state1_sprites[0]}}, cover};
    if (locations.HasTerranBase(point)) return {"terranHQ", "headquartersDesc", {{sprites.terranMilitaryBase}}, cover};
    if (locations.HasBugBase(point)) return {"bugHQ", "headquartersDesc", {{sprites.bugMilitaryBase}}, cover};
    if (locations.HasMineralDeposit(point)) return {"mineralDeposit", "mineralDepositDesc", {{sprites.mineralDeposit}}};
    if (cell.hasRoad && !cell.hasRiver) return {"road", "roadDesc", {ground, road}};
    // A road that gets this far crosses a river, since the test above took the others. Without a
    // bridge it falls through to the next test and is described as water.
    if (cell.hasRoad && cell.hasBridge) return {"bridge", "bridgeDesc", {water, {sprites.bridge}, road}};
    if (cell.hasRiver && !cell.hasBridge) return {"water", "waterDesc", {water}};
    return {"openTerrain", "openTerrainDesc", {ground}};
}

// Returns the label and not the row. ShowBonus reaches the row as the label's parent, so the label
// must stay a direct child of it.
ui::Text& AddBonus(ui::Element& parent, std::string name, std::string_view icon) {
    ui::Element& row = ui::Row(parent, {.gap = kTight});
    Icon(row, icon, 36, kMuted);
    return Label(row, std::move(name), kValue.Colored(kGood));
}

void ShowBonus(ui::Text& display, std::optional<int> bonus) {
    // Switching the row takes the icon away along with the number.
    display.Parent()->SetActive(bonus.has_value());
    if (bonus) display.SetText("+ " + std::to_string(*bonus));
}

}  // namespace

TileInfo::TileInfo(GameManager& manager)
    : TileInfoPanel(Panel(
          manager.panelLayer, "TileInfoPanel",
          {.anchor = ui::Anchor::Top, .margin = kGap, .width = 680, .flow = ui::Flow::Row, .padding = {kPad, kGap}})),
      manager_(manager) {
    TileInfoPanel.takesPointer = false;  // it may open right under the finger, whose click must still reach the cell
    TileInfoTileDisplay =
        &TileInfoPanel.AddChild<CellPicture>("TileInfoTileDisplay", {.width = kPictureSize, .height = kPictureSize});
    ui::Element& texts = ui::Column(TileInfoPanel, {.grow = 1, .gap = kTight});
    ui::Element& title = ui::Row(texts, {.gap = kGap});
    TileInfoName = &Label(title, "TileInfoName", kValue.Colored(kAccent), {.grow = 1});
    TileInfoCoverDisplay = &AddBonus(title, "TileInfoCoverDisplay", "icons/defense");
    TileInfoAttackDisplay = &AddBonus(title, "TileInfoAttackDisplay", "icons/attack");
    TileInfoDesc = &Label(texts, "TileInfoDesc", kNote.Colored(kInk));
    Hide();
}

// Down there it stands above the unit panel, which is the only part of the HUD below the middle of the screen.
void TileInfo::KeepClearOf(bool cellIsHigh) {
    // The reach of the unit panel is read at the time of the call, so the margin is right only
    // until that panel changes size.
    const float bottom = kGap + manager_.hud.unitPanel.Reach();
    ui::Layout& layout = TileInfoPanel.EditLayout();
    layout.anchor = cellIsHigh ? ui::Anchor::Bottom : ui::Anchor::Top;
    layout.margin = cellIsHigh ? ui::Insets(0, 0, 0, bottom) : ui::Insets(kGap);
}

bool TileInfo::IsAtTop() const { return TileInfoPanel.GetLayout().anchor == ui::Anchor::Top; }

void TileInfo::SetTileInfo(const WalkableCell& cell) {
    // The rest is filled in even when the panel stays hidden, which does no harm as the next call
    // writes it all again.
    TileInfoPanel.SetActive(cell.IsPartOfMap && manager_.options.willDisplayGroundInfo);
    Entry entry = Describe(cell);
    TileInfoName->SetText(Localized(entry.nameKey));
    TileInfoDesc->SetText(Localized(entry.descriptionKey));
    ShowBonus(*TileInfoCoverDisplay, entry.cover);
    ShowBonus(*TileInfoAttackDisplay, entry.attack);
    TileInfoTileDisplay->pieces = std::move(entry.pieces);
}
