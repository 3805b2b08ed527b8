/*
 * Shows the selected unit on a card that is built once and rewritten on each refresh.
 * RefreshUnitsInfoPanel is the one path for data: it fetches the selection and passes it to the
 * identity, the figures, the action bar and the passenger list. A change to a unit therefore shows
 * on the card only after another refresh, which SetUnitsInfoPanel and a change of language also
 * cause. Update just drives the action bar.
 */
#include "game/hud/unit_panel.h"

#include "board/map_generator.h"
#include "common/theme.h"
#include "game/game_manager.h"
#include "game/hud/hud_pictures.h"
#include "game/hud/stat_sheet.h"

namespace {

using namespace theme;
using ui::Anchor;

constexpr Color kTerranRank{1, 0.6784314f, 0};
constexpr Color kBugRank{0.54509807f, 0, 1};

// The limits belong to the lower band: 5 of 10 health is exactly 0.5 and gives orange, 2 of 8 is
// 0.25 and gives red.
constexpr Color BarColor(float health) {
    return health > 0.5f    ? Color{0.2f, 0.6f, 0.24f}
           : health > 0.25f ? Color{0.8f, 0.5f, 0.08f}
                            : Color{0.8f, 0.16f, 0.12f};
}

}  // namespace

// The elements, in the order in which they are laid out.
struct UnitPanel::Card {
    // The members below are initialised in the order of their declaration, before this body runs.
    // Each element needs its parent declared above it, so moving a field changes the layout or
    // uses a reference that is not bound yet.
    Card(ui::Element& parent, Tooltips& tooltips, UnitActions& actions)
        : panel(Panel(parent, {}, {.width = 660, .padding = kGap, .gap = kTight})), tooltips(tooltips) {
        IconButton(panel, "PressDeselectUnit", "icons/close", [&actions] { actions.PressDeselectUnit(); },
                   {.anchor = Anchor::TopRight, .padding = 26})
            .look = parent.canvas.skin.popupRow;
        tooltips.Explain(typeOfUnit, LineTip::typeUnit);
        tooltips.Explain(veterancy, LineTip::veterancy);
        // The tip goes on the bar's parent, which holds the health text as well.
        tooltips.Explain(*healthBar.Parent(), LineTip::health);
    }

    // Runs while the members are still being initialised, so it may use only figures and tooltips,
    // which are declared before its first call.
    Stat& Figure(const std::string& name, std::string_view icon, LineTip tip) {
        return ExplainedStat(figures, tooltips, "UnitInfo_" + name, icon, tip);
    }

    ui::Element& panel;
    Tooltips& tooltips;
    ui::Element& top = ui::Row(panel, {.gap = kGap, .align = ui::Align::Start});

    ui::Element& niche = Inset(top, {}, {.width = 140, .height = 140});
    ui::Image& glow = Plate(niche, "skin/glow", {.anchor = Anchor::Fill});
    ui::Image& portrait = Picture(niche, "", {.anchor = Anchor::Fill, .margin = 2});
    ui::Image& veterancy = Picture(niche, "", {.anchor = Anchor::TopLeft, .margin = 6, .width = 40, .height = 40});

    ui::Element& details = ui::Column(top, {.grow = 1, .gap = 4});
    // The padding of 60 on the right keeps the name clear of the close button in the panel's
    // corner.
    ui::Element& heading = ui::Row(details, {.height = 48, .padding = {0, 0, 60, 0}, .gap = kTight});
    ui::Image& typeOfUnit = Icon(heading, "", kIconSize, kAccent);
    ui::Text& name = Label(heading, "UnitInfo_UnitName", kHeading.Sized(32), {.grow = 1});

    ui::Element& vitals = ui::Row(details, {.height = 40, .gap = kGap});
    ui::Image& healthBar = Bar(vitals, kGood, {.width = 300, .height = 34, .flow = ui::Flow::Stack});
    ui::Text& health = Label(*healthBar.Parent(), "UnitInfo_Health", kValue.Sized(26).Shadowed());
    Stat& cover = ExplainedStat(vitals, tooltips, "UnitInfo_Cover", "icons/defense", LineTip::cover);

    ui::Element& figures = ui::Grid(details, {.columns = 3});
    Stat& moves = Figure("Moves", "icons/moves", LineTip::movePoints);
    Stat& sight = Figure("Sight", "icons/sight", LineTip::sight);
    Stat& attackRange = Figure("AttackRange", "icons/range", LineTip::attackRange);
    Stat& fuel = Figure("Fuel", "icons/fuel", LineTip::fuel);
    Stat& ammo = Figure("Ammo", "icons/ammo", LineTip::ammo);
    Stat& transport = Figure("Transport", "icons/transport", LineTip::transCapacity);
    Stat& radar = Figure("Radar", "icons/radar", LineTip::radarRange);

    AttackValues attacks{panel, tooltips, "UnitInfo_"};
};

// The fields are built in the order of the header. The action bar gets the column before the card
// does and so stands above it, while the passengers go into the outer row, after the column.
// Reordering the fields would rearrange the panel.
UnitPanel::UnitPanel(GameManager& manager, ui::Element& parent, UnitActions& actions)
    : HudPart(manager),
      UnitInfoPanel(ui::Row(parent, {.gap = kTight, .align = ui::Align::End}, "UnitInfoPanel")),
      column_(ui::Column(UnitInfoPanel, {.gap = kTight})),
      actionBar_(manager, column_, actions),
      card_(std::make_unique<Card>(column_, manager.tooltips, actions)),
      passengers_(manager, UnitInfoPanel, actions) {
    // These two were created without a name, so they get it here.
    card_->typeOfUnit.object.name = "UnitInfo_TypeOfUnit";
    card_->veterancy.object.name = "UnitInfo_Veterancy";
    OnLanguageChange(UnitInfoPanel, [this] { RefreshUnitsInfoPanel(); });
}

// Defined here because unique_ptr needs the complete Card to delete it, and the header only
// declares that type.
UnitPanel::~UnitPanel() = default;

// Refreshes when hiding too. Without a selection the refresh returns early, and the card keeps its
// previous contents.
void UnitPanel::SetUnitsInfoPanel(bool value) {
    UnitInfoPanel.SetActive(value);
    RefreshUnitsInfoPanel();
}

void UnitPanel::RefreshUnitsInfoPanel() {
    const UnitCharacter* unit = Selected();
    if (!unit) return;
    // One list serves both the transport figure and the passenger list, so the two agree. A unit
    // that is no transport passes an empty list on, which replaces the passengers of the unit
    // shown before.
    const UnitList unitsOnTransport =
        unit->IsTransport() ? generator.transports.GetUnitsOnTransport(*unit) : UnitList{};
    ShowIdentity(*unit);
    ShowFigures(*unit, static_cast<int>(unitsOnTransport.size()));
    actionBar_.Refresh(*unit);
    passengers_.Refresh(unitsOnTransport);
}

float UnitPanel::Reach() const { return UnitInfoPanel.IsShown() ? kScreenMargin + UnitInfoPanel.Size().y : 0; }

void UnitPanel::Update() { actionBar_.Update(); }

void UnitPanel::ShowIdentity(const UnitCharacter& unit) {
    Card& card = *card_;
    const Color owner = generator.players.ColorOf(unit.belongToPlayer);
    card.portrait.SetSprite(PortraitOf(unit.UNIT_ID));
    card.portrait.paint.team = owner;
    // Halfway from the owner's colour to white, at half opacity: pure red becomes {1, 0.5, 0.5}.
    card.glow.paint.color = Lerp(owner, kWhite, 0.5f).WithAlpha(0.5f);
    card.name.SetText(unit.GetName());
    card.typeOfUnit.SetSprite(ClassIconOf(unit.typeOfUnit));
    // At level 0 the badge is hidden, though its picture and tint are still set.
    card.veterancy.SetActive(unit.veterancyLevel > 0);
    card.veterancy.SetSprite(RankIconOf(unit.IsBugUnit() ? Faction::Bug : Faction::Terran, unit.veterancyLevel));
    card.veterancy.paint.color = unit.IsBugUnit() ? kBugRank : kTerranRank;
}

void UnitPanel::ShowFigures(const UnitCharacter& unit, int passengers) {
    Card& card = *card_;
    // The cast avoids integer division, so 7 of 10 gives 0.7 and not 0, and the lower limit of 1
    // avoids dividing by zero. Only the bar's fill is clamped; BarColor copes with a ratio outside
    // 0 to 1.
    const float health = static_cast<float>(unit.currentHealth) / static_cast<float>(std::max(unit.GetMaxHealth(), 1));
    card.healthBar.fillAmount = std::clamp(health, 0.f, 1.f);
    card.healthBar.paint.color = BarColor(health);
    card.health.SetText(OutOf(unit.currentHealth, unit.GetMaxHealth()));

    // The tile adds nothing for an air unit. With a defence of 1 on a tile worth 2, a ground unit
    // reads "+3" and an air unit "+1"; below 1 the figure is hidden.
    const int cover = unit.GetDefense() + (unit.IsAirUnit() ? 0 : unit.Cell().GetCoverFromTile());
    // Sets the visibility every time, not just when hiding, because the same card serves one unit
    // after another and a figure hidden for the last may apply to this one.
    const auto show = [](Stat& stat, const std::string& text, bool applies = true) {
        stat.value.SetText(text);
        stat.SetActive(applies);
    };
    show(card.cover, "+" + std::to_string(cover), cover >= 1);
    show(card.moves, OutOf(unit.NumberOfMoves, unit.GetMaxNumberOfMoves()));
    show(card.sight, std::to_string(unit.LineOfSight));
    show(card.attackRange, AttackRangeOf(unit));
    show(card.fuel, OutOf(unit.currentFuel, unit.maxFuel), !manager.settings.unlimitedFuel && !unit.IsInfantry());
    show(card.ammo, OutOf(unit.currentAmmo, unit.maxAmmo), !manager.settings.unlimitedAmmunition);
    show(card.transport, OutOf(passengers, unit.maxTroopsTransport), unit.IsTransport());
    show(card.radar, std::to_string(unit.radarRange), unit.isRadar);
    card.attacks.Show(unit);
}
