/*
 * Shows the objects on the selected cell and writes each change of a control straight into them.
 * SelectThisTile looks up the location, both units and the spawner, and Show hands each to its
 * sheet, where null means hidden. A sheet keeps the bare pointer, and its handlers use it without
 * a check, so they may run only while an object is shown. ClearSelection has to drop these
 * pointers before their objects go. The list's height is fitted again whenever the set of shown
 * sheets changes.
 */
#include "editor/properties.h"

#include "board/map_generator.h"
#include "editor/owner_looks.h"
#include "editor/sheet_column.h"
#include "game/board_input/cell_cursor.h"
#include "game/hud/hud_pictures.h"
#include "platform/numbers.h"

namespace {

// The row of the rank list is stored as veterancyLevel, so the list offers 0 to 5, six rows.
constexpr int kHighestRank = 5;
// Used twice, as the list's top margin and in SheetColumn's sum of the free height. Both must
// agree, or the list would end at the wrong place.
constexpr float kRoomAbove = 144;  // for the buttons in the corner
constexpr ui::Layout kList{
    .anchor = ui::Anchor::TopRight, .margin = {0, kRoomAbove, 0, 0}, .width = Properties::kWidth};

// A spawner stores the picked row as its unit_spawn_ID, so the order here gives that number its
// meaning: row 2 stands for the third entry of kRecruitOrder. Each id in that list needs a unit
// type, since the result of the lookup is used unchecked.
std::vector<std::string> SpawnableUnitKeys() {
    std::vector<std::string> keys;
    for (const UnitId id : kRecruitOrder) keys.emplace_back(FindUnitType(id)->key);
    return keys;
}

// Text that ParseInt cannot read counts as 1. The field itself is not rewritten, so it keeps the
// typed text until the next refresh.
int NumberIn(const ui::InputField& field) { return ParseInt(field.GetText()).value_or(1); }

}  // namespace

LocationProperties::LocationProperties(ui::Element& parent)
    : PropertySheet(parent, "TileInfoPanel"),
      owner_(AddOwnerChoice("ChangeLocationBelongTo", [this] { ChangeLocationBelongTo(); })) {
    // ShowHeading sets the name as finished text, which does not follow the language, so the whole
    // sheet is filled again. With nothing selected, location_ is null and this merely hides the
    // panel again.
    OnLanguageChange(panel_, [this] { RefreshSelectedTileOnMapEditor(location_); });
}

// The pointer is stored before the early return, so that null also makes the sheet forget the
// previous location.
void LocationProperties::RefreshSelectedTileOnMapEditor(Location* location) {
    panel_.SetActive(location);
    location_ = location;
    if (!location) return;
    ShowHeading(location->GetName(), location->GetImageOfLocation(), location->belongToPlayer);
    // Row 0 is nobody and row n is player n, so belongToPlayer serves as the row without
    // conversion.
    owner_.SetValue(location->belongToPlayer);
}

void LocationProperties::ChangeLocationBelongTo() {
    location_->belongToPlayer = owner_.Value();
    // The heading is not rebuilt after a change, so the picture gets its new team colour here,
    // while ShowOwner takes care of the location itself.
    picture_.paint.team = ColorOfOwner(owner_.Value());
    ShowOwner(*location_);
}

// The name of the panel tells the two sections' controls apart: a panel named "AirUnit" gives
// "ChangeAirUnitBelongTo". prefix_ is declared before the dropdowns and therefore ready when they
// are built from it; moving it behind them in the class would break that.
UnitProperties::UnitProperties(ui::Element& parent, Section section)
    : PropertySheet(parent, section == Section::Air ? "AirUnit" : "GroundUnit"),
      prefix_("Change" + panel_.object.name),
      owner_(AddOwnerChoice(prefix_ + "BelongTo", [this] { ChangeUnitBelongTo(); })),
      veterancy_(AddNumberChoice(prefix_ + "Veterancy", "editorRank", kHighestRank, [this] { ChangeUnitVeterancy(); })),
      facingSide_(AddChoice(prefix_ + "FacingSide", "editorFacingSide", {"editorRight", "editorLeft"},
                            [this] { ChangeUnitFacingSide(); })),
      facingDirection_(AddChoice(prefix_ + "FacingDirection", "editorFacingDirection", {"editorFront", "editorBack"},
                                 [this] { ChangeUnitFacingDirection(); })),
      defenseMode_(AddChoice(section == Section::Air ? "AirUnitIsDefenseMode" : "ChangeIsDefenseMode", "editorOrders",
                             {"editorAdvance", "editorDefend"}, [this] { ChangeIsDefenseMode(); })) {
    // An air unit's orders are displayed but cannot be changed.
    defenseMode_.SetInteractable(section == Section::Ground);
    OnLanguageChange(panel_, [this] { RefreshSelectedUnitOnMapEditor(unit_); });
}

// Fills every control from the unit. The facing values and the rank are used as rows directly;
// only isDefenseMode is translated, false to row 0 (advance) and true to row 1 (defend).
void UnitProperties::RefreshSelectedUnitOnMapEditor(UnitCharacter* unit) {
    panel_.SetActive(unit);
    unit_ = unit;
    if (!unit) return;
    ShowHeading(unit->GetName(), PortraitOf(unit->UNIT_ID), unit->belongToPlayer);
    owner_.SetValue(unit->belongToPlayer);
    veterancy_.SetValue(unit->veterancyLevel);
    facingSide_.SetValue(unit->facingSide);
    facingDirection_.SetValue(unit->facingDirection);
    defenseMode_.SetValue(unit->isDefenseMode ? 1 : 0);
}

void UnitProperties::ChangeUnitBelongTo() {
    unit_->belongToPlayer = owner_.Value();
    picture_.paint.team = ColorOfOwner(owner_.Value());
    ShowOwner(*unit_);
}

void UnitProperties::ChangeUnitVeterancy() {
    unit_->veterancyLevel = veterancy_.Value();
    // The new rank must be in the unit before this call and ShowOwner, which bring its display up
    // to date.
    unit_->RefreshActionPointsUI();
    ShowOwner(*unit_);
}

void UnitProperties::ChangeUnitFacingSide() {
    unit_->facingSide = facingSide_.Value();
    // Row 0, right, turns the unit to 0 degrees, and row 1, left, to 180.
    unit_->SetUnitToSide(facingSide_.Value() != 0 ? 180 : 0);
}

void UnitProperties::ChangeUnitFacingDirection() {
    unit_->facingDirection = facingDirection_.Value();
    // Row 0 is the front, so picking it passes true and picking the back passes false.
    unit_->SetUnitSprites(facingDirection_.Value() == 0);
}

void UnitProperties::ChangeIsDefenseMode() { unit_->isDefenseMode = defenseMode_.Value() != 0; }

SpawnerProperties::SpawnerProperties(ui::Element& parent)
    : PropertySheet(parent, "SpawnerInfoPanel"),
      unit_(AddChoice("ChangeSpawnerUnitIDToSpawn", "editorSpawnUnit", SpawnableUnitKeys(),
                      [this] { ChangeSpawnerUnitIDToSpawn(); })),
      owner_(AddOwnerChoice("ChangeSpawnerUnitBelongTo", [this] { ChangeSpawnerUnitBelongTo(); })),
      after_(AddNumberField("OnChangeSpawnerSpawnAfterXTurns", "editorSpawnAfter",
                            [this] { OnChangeSpawnerSpawnAfterXTurns(); })),
      every_(AddNumberField("OnChangeSpawnerSpawnEveryXTurns", "editorSpawnEvery",
                            [this] { OnChangeSpawnerSpawnEveryXTurns(); })),
      limit_(AddNumberField("OnChangeSpawnerSpawnLimit", "editorSpawnLimit", [this] { OnChangeSpawnerSpawnLimit(); })) {
    // A spawner has no name of its own, so the heading is set once here and the refresh leaves it
    // alone.
    Translate(name_, "spawner");
}

// The heading's picture shows the unit to be spawned, not the spawner, so ShowPortrait stands in
// for ShowHeading.
void SpawnerProperties::RefreshSelectedSpawnerOnMapEditor(SpawnerPoint* spawner) {
    panel_.SetActive(spawner);
    spawner_ = spawner;
    if (!spawner) return;
    unit_.SetValue(spawner->unit_spawn_ID);
    owner_.SetValue(spawner->belongToPlayer);
    after_.SetText(std::to_string(spawner->start_after_x_turns));
    every_.SetText(std::to_string(spawner->spawn_every_x_turn));
    limit_.SetText(std::to_string(spawner->spawn_limit));
    ShowPortrait();
}

void SpawnerProperties::ChangeSpawnerUnitIDToSpawn() {
    spawner_->unit_spawn_ID = unit_.Value();
    ShowPortrait();
}

void SpawnerProperties::ChangeSpawnerUnitBelongTo() {
    spawner_->belongToPlayer = owner_.Value();
    ShowOwner(*spawner_);
    // The portrait carries the owner's colour, so it changes with the owner as well as with the
    // unit.
    ShowPortrait();
}

void SpawnerProperties::OnChangeSpawnerSpawnAfterXTurns() { spawner_->start_after_x_turns = NumberIn(after_); }

void SpawnerProperties::OnChangeSpawnerSpawnEveryXTurns() { spawner_->spawn_every_x_turn = NumberIn(every_); }

void SpawnerProperties::OnChangeSpawnerSpawnLimit() { spawner_->spawn_limit = NumberIn(limit_); }

// Needs a spawner. The picture goes by GetUnitID_normalized, because unit_spawn_ID holds a row of
// the list and not a UnitId.
void SpawnerProperties::ShowPortrait() {
    picture_.SetSprite(PortraitOf(spawner_->GetUnitID_normalized()));
    picture_.paint.team = ColorOfOwner(spawner_->belongToPlayer);
}

// The members are built in the order of their declaration, which is also the order of the sheets
// from top to bottom: location, ground unit, air unit, spawner. list_ must come before the sheets
// placed in it, and UnitInfoPanel before the two unit sheets.
Properties::Properties(ui::Element& parent, MapGenerator& generator, SceneObject& highlight)
    : generator_(generator),
      highlight_(highlight),
      list_(theme::ScrollList(parent, "Properties", kList)),
      location_(list_.content),
      UnitInfoPanel(ui::Column(list_.content, {.gap = theme::kTight}, "UnitInfoPanel")),
      groundUnit_(UnitInfoPanel, UnitProperties::Section::Ground),
      airUnit_(UnitInfoPanel, UnitProperties::Section::Air),
      spawner_(list_.content),
      column_(list_.object.Add<SheetColumn>(list_, kRoomAbove, theme::kGap)) {
    // Needs every sheet and column_, so it can only come at the end.
    ClearSelection();
}

void Properties::SelectThisTile(HexPoint thisPoint) {
    Show(generator_.locations.GetLocationWithPoint(thisPoint), generator_.units.GetUnitGroundWithPoint(thisPoint),
         generator_.units.GetUnitAirWithPoint(thisPoint), generator_.spawners.GetSpawnerWithPoint(thisPoint));
    // The previous selection may have been scrolled down; a new one starts at its first sheet.
    list_.ScrollTo(0);
    highlight_.SetPosition(SurfaceOf(generator_.Cell(thisPoint)));
    highlight_.SetActive(true);
}

// The highlight and generator_.selection stay as they are; only the two sheets close. The list
// stays open if a unit is still shown.
void Properties::KeepOnlyUnits() {
    location_.RefreshSelectedTileOnMapEditor(nullptr);
    spawner_.RefreshSelectedSpawnerOnMapEditor(nullptr);
    list_.SetActive(UnitInfoPanel.IsShown());
    column_.Fit();
}

void Properties::ClearSelection() {
    Show(nullptr, nullptr, nullptr, nullptr);
    highlight_.SetActive(false);
}

// The one place that sets generator_.selection, so that it matches the sheets after each
// selection.
void Properties::Show(Location* location, UnitCharacter* groundUnit, UnitCharacter* airUnit, SpawnerPoint* spawner) {
    generator_.selection.selectedLocation = location;
    generator_.selection.selectedSpawner = spawner;
    list_.SetActive(location || groundUnit || airUnit || spawner);
    // Hides the column around the two unit sheets as well when the cell has no unit.
    UnitInfoPanel.SetActive(groundUnit || airUnit);
    location_.RefreshSelectedTileOnMapEditor(location);
    groundUnit_.RefreshSelectedUnitOnMapEditor(groundUnit);
    airUnit_.RefreshSelectedUnitOnMapEditor(airUnit);
    spawner_.RefreshSelectedSpawnerOnMapEditor(spawner);
    // Must follow the calls above, because Fit measures only what is shown. Without it the old
    // height would last until SheetColumn's next update.
    column_.Fit();
}
