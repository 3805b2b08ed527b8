/*
 * Runs the dialog in which units are bought. The constructor makes the cards of both factions
 * once; Open sets the base and the list to show, and each refresh decides which cards appear and
 * at what price. A press on a card stores the pick and fills TempUnitToBeUsed for the details
 * beside the list. The deploy button then checks turn, place and money before the unit is made and
 * paid for, and Close forgets base and pick.
 */
#include "game/hud/recruit_panel.h"

#include "board/map_generator.h"
#include "common/theme.h"
#include "game/board_input/board_input.h"
#include "game/game_manager.h"
#include "game/hud/hud_pictures.h"
#include "game/hud/recruit_rules.h"

namespace {

using namespace theme;

constexpr Vec2 kCardSize{184, 248};
constexpr int kColumns = 5;
constexpr ui::Layout kListLayout{.columns = kColumns, .gap = kTight};

// The width holds five cards and the four gaps between them: 5 * (184 + kTight) - kTight = 920 + 4
// * kTight. The height holds two rows and one gap, 496 + kTight.
constexpr ui::Layout kListsLayout{.width = kColumns * (kCardSize.x + kTight) - kTight,
                                  .height = 2 * kCardSize.y + kTight};

}  // namespace

RecruitPanel::RecruitPanel(GameManager& manager)
    : HudPart(manager),
      RecruitUnitsPanel(MakeDialog(manager.panelLayer, "RecruitUnitsPanel", "",
                                   {.flow = ui::Flow::Row, .align = ui::Align::Stretch})),
      lists_(ui::Column(RecruitUnitsPanel.body, kListsLayout)),
      RecruitUnitsTerranPanel(ui::Column(lists_, {}, "RecruitUnitsTerranPanel")),
      RecruitUnitsBugPanel(ui::Column(lists_, {}, "RecruitUnitsBugPanel")),
      RecruitUnitsTerranHolder(ui::Grid(RecruitUnitsTerranPanel, kListLayout, "RecruitUnitsTerranHolder")),
      RecruitUnitsBugHolder(ui::Grid(RecruitUnitsBugPanel, kListLayout, "RecruitUnitsBugHolder")),
      info_(manager, RecruitUnitsPanel.body, [this] { RecruitAccept(); }) {
    RecruitUnitsPanel.scrim.SetActive(false);
    RecruitUnitsPanel.AddCloseButton("CloseRecruitUnitsPanel", [this] { CloseRecruitUnitsPanel(); });
    for (UnitId unit : kRecruitOrder) AddEntry(unit);
    // The details are written as finished strings, so they must be fetched again in the new
    // language.
    OnLanguageChange(RecruitUnitsPanel, [this] { RefreshSelelectedUnitToBeRecruited(); });
}

void RecruitPanel::OpenRecruitUnitsHQPanel(Location& location) { Open(&location, "groundUnitsDeploy", true); }

// Closing with a click, for the close button and for a turn that ends while the panel is open.
void RecruitPanel::CloseRecruitUnitsPanel() {
    PlayClick();
    Close();
}

// Silent, and also called while the panel is shut, as by Hud::Stop.
void RecruitPanel::Close() {
    ClosePanelWithAnimationScale(RecruitUnitsPanel);
    manager.tooltips.HideTitleAndDesc();
    auxLocation = nullptr;
    currentUnitSelectedToRecruit.reset();
}

// A panel that is still shrinking away counts as closed. Close has already cleared base and pick
// by then, so a refresh would hide the ships and bring the hint back before the player's eyes.
bool RecruitPanel::IsOpen() const { return RecruitUnitsPanel.IsShown() && !IsPanelClosing(RecruitUnitsPanel); }

void RecruitPanel::RefreshUnitsRecruitPriceAndColor() {
    if (!IsOpen()) return;
    // Without a base, as on a carrier, this is false and ships are not listed.
    const bool isOnTheCoast = auxLocation && generator.units.HasNearbyWaterTile(auxLocation->myPoint);
    for (const Entry& entry : entries_) {
        const UnitId unit = entry.indexOfUnitToRecruit;
        entry.button.SetActive(isOnTheCoast || GetTypeOfUnitToRecruit(unit) != RecruitKind::Naval);
        // Takes off the locks of an earlier refresh. The mission's limits must come after this
        // loop, which would otherwise show withheld cards again.
        entry.lock.SetActive(false);
        entry.button.SetSelected(unit == currentUnitSelectedToRecruit);
        entry.portrait.paint.team = generator.players.ColorOf(generator.currentHumanPlayerIndexTurn);
        ShowPrice(entry.price, generator.prices.GetPrice(unit));
    }
    if (manager.settings.IsCampaign()) SetUnitsLimitationsByMission();
    RefreshSelelectedUnitToBeRecruited();
}

void RecruitPanel::PressSelectUnitToRecruit(UnitId unitIDSelected) {
    currentUnitSelectedToRecruit = unitIDSelected;
    manager.tooltips.HideTitleAndDesc();  // the information panel now says the same
    // Must come before the refresh, which fills the details from this unit.
    TempUnitToBeUsed.SetType(unitIDSelected, generator.cosmeticDice);
    RefreshUnitsRecruitPriceAndColor();
}

void RecruitPanel::RecruitAccept() {
    if (currentUnitSelectedToRecruit) PressRecruitUnit(*currentUnitSelectedToRecruit);
}

// The id is taken by value, because Close empties the pick that it came from. Out of turn the
// press is ignored without a sound. A missing place or too little money is refused before anything
// changes, so the panel stays open with the pick intact.
void RecruitPanel::PressRecruitUnit(UnitId unitID) {
    if (!CanAct()) return;
    PlayClick();
    const int price = generator.prices.GetPrice(unitID);
    const std::optional<HexPoint> place = FreePlaceFor(unitID);
    if (!place || !CanAfford(price)) return Refuse();
    generator.unitPool.RecruitUnit(unitID, *place, generator.currentHumanPlayerIndexTurn);
    // CanAfford compares the price with SpendableCredits, but it is paid from currentCredits.
    Player()->currentCredits -= price;
    Close();
    manager.RefreshTopPanel();
}

// Puts a lock and a card into the list for each type. A refresh leaves at most one of the two
// visible: the lock for a withheld type, neither for a ship inland.
void RecruitPanel::AddEntry(UnitId unit) {
    const std::string id = std::to_string(static_cast<int>(unit));
    ui::Element& list = IsBugType(unit) ? RecruitUnitsBugHolder : RecruitUnitsTerranHolder;
    ui::Element& lock = Plate(
        list, "skin/inset",
        {.height = kCardSize.y, .flow = ui::Flow::Column, .align = ui::Align::Centre, .justify = ui::Align::Centre});
    Icon(lock, "icons/lock", 48, kMuted.Faded(0.4f));
    Button& card = Card(list, "PressSelectUnitToRecruit:" + id, [this, unit] { PressSelectUnitToRecruit(unit); },
                        {.height = kCardSize.y, .padding = kTight, .gap = 1});
    Plate(card, "skin/glow", {.anchor = ui::Anchor::Top, .width = 176, .height = 156}, kWhite.Faded(0.3f));
    ui::Image& portrait = Picture(card, PortraitOf(unit), {.height = 130});
    // The key is read without a test, so each id in kRecruitOrder must have statistics.
    Caption(card, std::string(FindUnitType(unit)->key), kBody.Sized(26).Centred(), {.grow = 1});
    ui::Element& tag = ui::Row(card, {.gap = 6, .justify = ui::Align::Centre});
    Icon(tag, "icons/credits", 26, kAccent);
    entries_.push_back({unit, card, lock, portrait, Label(tag, "RecruitPrice:" + id, kValue.Sized(28))});
    manager.tooltips.Explain(card, TipOf(unit));
}

// A pick does not outlive its opening: a ship picked on the coast must not be launched from an HQ inland.
void RecruitPanel::Open(Location* base, std::string titleKey, bool listsUnits) {
    manager.boardInput.tileInfo.Hide();
    auxLocation = base;
    // No base stands for a carrier, and FreePlaceFor then goes by the selected unit.
    OpenedFromAircraftCarrierUnit = !base;
    currentUnitSelectedToRecruit.reset();
    // The base is read only when units are listed, so listsUnits must be false when base is null.
    // Both lists then stay hidden.
    const Faction faction = listsUnits ? generator.players.FactionOf(base->belongToPlayer) : Faction::None;
    RecruitUnitsTerranPanel.SetActive(faction == Faction::Terran);
    RecruitUnitsBugPanel.SetActive(faction == Faction::Bug);
    Translate(RecruitUnitsPanel.title, std::move(titleKey));
    // Opened before the refresh, which returns at once while the panel is shut.
    OpenPanelWithAnimationScale(RecruitUnitsPanel);
    RefreshUnitsRecruitPriceAndColor();
}

void RecruitPanel::RefreshSelelectedUnitToBeRecruited() {
    currentUnitSelectedToRecruit ? info_.Show(TempUnitToBeUsed) : info_.Hide();
}

void RecruitPanel::SetUnitsLimitationsByMission() {
    for (const Entry& entry : entries_) {
        if (!IsWithheldInMission(entry.indexOfUnitToRecruit, manager.settings.indexOfMissionSelected)) continue;
        entry.button.SetActive(false);
        entry.lock.SetActive(true);
    }
}

// Gives the hex where the new unit will stand, or nothing if it is taken or the base no longer
// serves.
std::optional<HexPoint> RecruitPanel::FreePlaceFor(UnitId unit) const {
    const UnitQueries& units = generator.units;
    if (OpenedFromAircraftCarrierUnit) {
        // The carrier is whichever unit is selected at the press, not one remembered from the
        // opening.
        const UnitCharacter* carrier = Selected();
        if (!carrier || !carrier->IsSuperCarrier() || units.HasAirUnitHere(carrier->myPoint)) return {};
        return carrier->myPoint;
    }
    if (!auxLocation || !auxLocation->IsHQ()) return {};
    const HexPoint base = auxLocation->myPoint;
    // Air and ground are checked apart, so a tank on the HQ blocks another tank but not an
    // aircraft. Ships are checked like ground units.
    if (GetTypeOfUnitToRecruit(unit) == RecruitKind::Air ? units.HasAirUnitHere(base) : units.HasGroundUnitHere(base))
        return {};
    return base;
}
