/*
 * Fills and shows two shared tooltip plates as the pointer enters and leaves whatever carries a
 * tip. Explain adds a Tooltip component to an object; when the pointer enters, the component has
 * SetTooltip turn its enum value into a text key, localized words and, for some actions, a price,
 * and then shows the plate. Words that depend on the selected unit or tile are read from the
 * generator at that moment. Because the plates are shared, each component remembers whether it is
 * the one being pointed at.
 */
#include "game/tooltips.h"

#include "board/map_generator.h"
#include "common/localization.h"
#include "common/theme.h"
#include "common/widgets/dragging.h"
#include "game/game_manager.h"
#include "game/hud/stat_sheet.h"

namespace {

using namespace theme;

// clang-format off
constexpr std::array<std::string_view, 34> kLineKeys{
    "health", "typeUnit", "veterancy", "movePoints", "sight", "attackRange", "ammo", "fuel", "transCapacity",
    "radarRange", "attackVsInfantry", "attackVsLightArmor", "attackVsHeavyArmor", "attackVsAircraft", "attackVsNaval",
    "cover", "", "", "", "",
    "selectHQ", "selectGroundUnit", "selectAirUnit", "moveTo", "cancelAction", "enterAPC", "attack", "swapPos",
    "enterAirAPC", "repairVehicle", "attackAir", "enterNaval", "selectNavalUnit", "nextAvailableChar"};

// The index is the tip minus 100, so goUnderground (103) is entry 3 and promoCommander (120) is
// entry 20. A new tip has to go into the enum and this table at the same place.
constexpr std::array<std::string_view, 27> kActionKeys{  // from SmallTip::capture
    "capture", "repair", "placeMine", "goUnderground", "swapToGun", "healthAbility", "guidedMissileAbility",
    "bombardArea", "smokeScreenAbility", "evacuateTip", "airCarrier", "missileFrigate", "destroyer", "submarine",
    "hovercraft", "aircraftCarrierAbility", "buttonfuel", "buttonammo", "buildRoad", "bugJump",
    "promoCommander", "terranAbility1", "terranAbility2", "terranAbility3", "bugAbility1", "bugAbility2", "bugAbility3"};
// clang-format on

// Empty outside the table.
template <size_t N>
std::string_view KeyAt(const std::array<std::string_view, N>& keys, int index) {
    // Negative indices do occur: TitleKeyOf subtracts 100, so a tip of 42 that is not a
    // recruitable unit arrives here as -58.
    return index >= 0 && index < static_cast<int>(N) ? keys[index] : "";
}

// No value means that the tip has nothing to say at present, for instance a unit's type while no
// unit is selected.
std::optional<std::string> LineOf(LineTip tip, const MapGenerator& generator) {
    const std::string key(KeyAt(kLineKeys, static_cast<int>(tip)));
    const UnitCharacter* unit = generator.selection.selectedUnit;
    const std::optional<HexPoint> tile = generator.selection.selectedTile;
    switch (tip) {
        case LineTip::typeUnit:
            if (!unit) return {};
            return Localized(key) + ": " + NameOf(unit->typeOfUnit);
        case LineTip::veterancy: {
            // Only levels 1 to 5 have words. Level 3 reads the keys "veterancy3" and
            // "veterancy3Desc".
            if (!unit || unit->veterancyLevel < 1 || unit->veterancyLevel > 5) return {};
            const std::string level = key + std::to_string(unit->veterancyLevel);
            return Localized(level) + "\n------------\n" + Localized(level + "Desc");
        }
        case LineTip::selectHQ:
            if (!tile || !generator.locations.GetPlayerHQWithPoint(*tile)) return {};
            return Localized(key);
        default:
            // The enum jumps from cover (15) to selectHQ (20), and the blank entries 16 to 19 keep
            // the later keys in step.
            if (key.empty()) return {};
            return Localized(key);
    }
}

// Every recruitable unit has its own words, the spiker and the infector too: their cards would otherwise repeat the
// last unit pointed at.
std::string_view TitleKeyOf(SmallTip tip) {
    // The cast alone proves nothing; membership in kRecruitOrder decides whether the tip is a
    // unit. An id of 100 or more there would be taken for a unit in place of the action with that
    // number.
    const auto unit = static_cast<UnitId>(tip);
    if (Holds(kRecruitOrder, unit)) return FindUnitType(unit)->key;
    return KeyAt(kActionKeys, static_cast<int>(tip) - static_cast<int>(SmallTip::capture));
}

std::optional<int> CostOf(SmallTip tip, const MapGenerator& generator) {
    if (tip == SmallTip::promoCommander) return generator.prices.promoteCommanderCost;
    // Only the promotion and the six abilities have a price here, so a unit's recruiting tip shows
    // none.
    if (tip < SmallTip::terranAbility1 || tip > SmallTip::bugAbility3) return {};
    // Undoes TipOf(Ability): bugAbility1 is 124, and 124 - 121 gives ability 3.
    const int ability = static_cast<int>(tip) - static_cast<int>(SmallTip::terranAbility1);
    return generator.abilities.PriceOf(static_cast<Ability>(ability));
}

// Overrides the anchor of the given layout and adds the FollowMouse that OnPointer later fetches
// from the plate.
ui::Element& MakeTooltip(ui::Element& layer, std::string name, ui::Layout layout) {
    layout.anchor = ui::Anchor::BottomLeft;
    ui::Element& tooltip = Plate(layer, "skin/tooltip", layout);
    tooltip.object.name = std::move(name);
    tooltip.object.Add<FollowMouse>();
    tooltip.SetActive(false);
    return tooltip;
}

// Adds the icon before the label, so that the constructor can do both in one initialiser.
ui::Text& CostIn(ui::Element& box) {
    Icon(box, "icons/credits", 32, kAccent);
    return Label(box, "TooltipCost", kValue.Colored(kAccent));
}

// An object without an element, such as a shape of the board, is left as it is.
void TakePointer(SceneObject& object) {
    if (auto* element = object.Get<ui::Element>()) element->takesPointer = true;
}

}  // namespace

// Each row and label is built inside a member declared before it: heading_ holds title_ and
// costBox_, and costBox_ holds the price. Reordering the members would hand out a parent that is
// not yet set.
Tooltips::Tooltips(GameManager& manager)
    : TooltipOneLine(MakeTooltip(manager.tooltipLayer, "TooltipOneLine", {.maxWidth = 640, .padding = {kPad, 14}})),
      TooltipTitleAndDesc(MakeTooltip(manager.tooltipLayer, "TooltipTitleAndDesc",
                                      {.width = 540, .padding = {kPad, 20}, .gap = kTight})),
      manager_(manager),
      line_(Label(TooltipOneLine, "TooltipText", kBody.Sized(26))),
      heading_(ui::Row(TooltipTitleAndDesc, {.gap = kGap})),
      title_(Label(heading_, "TooltipTitle", kValue.Colored(kAccent), {.grow = 1})),
      costBox_(ui::Row(heading_, {.width = 116, .gap = kTight, .justify = ui::Align::End})),
      cost_(CostIn(costBox_)),
      description_(Label(TooltipTitleAndDesc, "TooltipDescription", kBody.Sized(26))) {}

void Tooltips::Explain(SceneObject& object, LineTip tip) {
    // The component keeps references to this object and to its plate, so both must outlive it.
    object.Add<Tooltip<LineTip>>(*this, tip);
    TakePointer(object);
}

void Tooltips::Explain(SceneObject& object, SmallTip tip) {
    object.Add<Tooltip<SmallTip>>(*this, tip);
    TakePointer(object);
}

void Tooltips::SetTooltip(LineTip tip) {
    if (const auto line = LineOf(tip, manager_.generator)) line_.SetText(*line);
}

void Tooltips::SetTooltip(SmallTip tip) {
    const std::optional<int> cost = CostOf(tip, manager_.generator);
    // Set on every call, since the price of the tip shown before would otherwise stay on the
    // shared plate.
    costBox_.SetActive(cost.has_value());
    if (cost) {
        const PlayerInfo* player = manager_.generator.players.Current();
        cost_.SetNumber(*cost);
        // A price equal to the credits still counts as affordable: 50 against 50 keeps the accent
        // colour, 49 against 50 does not. Without a current player it keeps the accent too.
        cost_.color = player && player->SpendableCredits() < *cost ? kBad : kAccent;
    }

    // Handled apart because one tip has two titles, chosen by whether the selected unit is already
    // underground. The description is the same for both.
    if (tip == SmallTip::goUnderground) {
        if (const UnitCharacter* unit = manager_.generator.selection.selectedUnit)
            title_.SetText(Localized(unit->isUnderground ? "exitUnderground" : "goUnderground"));
        description_.SetText(Localized("UndergroundModeDesc"));
    } else if (const std::string key(TitleKeyOf(tip)); !key.empty()) {
        title_.SetText(Localized(key));
        // The description's key is derived from the title's: "capture" leads to "captureDesc".
        description_.SetText(Localized(key + "Desc"));
    }
}

void Tooltips::HideOneLine() { TooltipOneLine.SetActive(false); }

void Tooltips::HideTitleAndDesc() { TooltipTitleAndDesc.SetActive(false); }

template <class Tip>
Tooltip<Tip>::Tooltip(SceneObject& object, Tooltips& tooltips, Tip tip)
    : Component(object),
      tooltipNumber(tip),
      tooltip(std::is_same_v<Tip, LineTip> ? tooltips.TooltipOneLine : tooltips.TooltipTitleAndDesc),
      tooltips_(tooltips) {}

template <class Tip>
void Tooltip<Tip>::OnPointer(const PointerEvent& event) {
    // Leaving takes the same path as being disabled, so both hide the plate under the same
    // condition.
    if (event.type == PointerEvent::Type::Exit) OnDisable();
    if (event.type != PointerEvent::Type::Enter) return;
    isPointedAt_ = true;
    tooltips_.SetTooltip(tooltipNumber);
    // Set at each entry, since the plate may last have followed another component with other
    // distances.
    tooltip.object.Get<FollowMouse>()->SetValues(distanceX, distanceY);
    tooltip.SetActive(true);
}

// What is hidden under the pointer never hears that the pointer has left.
template <class Tip>
void Tooltip<Tip>::OnDisable() {
    // Reads and clears the flag in one step. Without it, disabling an element that is not pointed
    // at would hide a plate that another component has opened.
    if (std::exchange(isPointedAt_, false)) tooltip.SetActive(false);
}

// The template's members are defined in this source file, so both kinds must be instantiated here
// for other files to link.
template class Tooltip<LineTip>;
template class Tooltip<SmallTip>;
