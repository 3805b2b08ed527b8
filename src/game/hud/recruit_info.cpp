/*
 * Shows one recruitable type in detail, or a hint while none is picked. The constructor builds
 * both once in the same well, and Show and Hide switch between them. RecruitPanel calls Show again
 * whenever price, colour or language may have changed, so nothing here listens for changes itself.
 */
#include "game/hud/recruit_info.h"

#include "board/map_generator.h"
#include "common/theme.h"
#include "game/game_manager.h"
#include "game/hud/hud_pictures.h"

namespace {

using namespace theme;

const std::string kName = "RecruitUnitsInfo_";

ui::Element& MakeHint(ui::Element& well) {
    ui::Element& hint =
        ui::Column(well, {.anchor = ui::Anchor::Centre, .width = 400, .gap = kGap, .align = ui::Align::Centre});
    Icon(hint, "icons/hq", 96, kMuted.Faded(0.4f));
    Caption(hint, "hudRecruitHint", kNote.Centred());
    return hint;
}

// Hands back just the label, since the number and its colour are all that Show changes later;
// plate and icon stay as built.
ui::Text& AddPrice(ui::Element& button) {
    ui::Element& tag =
        Plate(button, "skin/inset", {.height = 52, .flow = ui::Flow::Row, .padding = {12, 0}, .gap = kTight});
    Icon(tag, "icons/credits", 32, kAccent);
    return Label(tag, kName + "price", kValue);
}

}  // namespace

// Members are initialised in the order of the class, not of this list. Many take an earlier one as
// parent, such as well_, RecruitUnitsInfoPanel, heading_ and portrait_ in turn, so moving one
// above its parent in the header would use a reference not yet bound.
RecruitInfo::RecruitInfo(GameManager& manager, ui::Element& parent, std::function<void()> onDeploy)
    : HudPart(manager),
      // Bounded, so that however long a damaged text file makes a line, the panel and its close button stay on screen.
      well_(Inset(parent, {}, {.width = 560, .maxHeight = 760, .padding = kGap})),
      hint_(MakeHint(well_)),
      RecruitUnitsInfoPanel(ui::Column(well_, {.grow = 1, .gap = kTight}, "RecruitUnitsInfoPanel")),
      heading_(ui::Row(RecruitUnitsInfoPanel, {.gap = kGap})),
      portrait_(Icon(heading_, "", 112)),
      titles_(ui::Column(heading_, {.grow = 1, .gap = 4})),
      name_(Label(titles_, kName + "name", kHeading.Colored(kAccent))),
      class_(MakeStat(titles_, kName + "class", "")),
      description_(Label(RecruitUnitsInfoPanel, kName + "desc", kBody.Sized(26),
                         {.maxHeight = 420, .grow = 1, .justify = ui::Align::Start})),
      figures_(ui::Row(RecruitUnitsInfoPanel, {.padding = {12, 0}, .gap = 20})),
      health_(ExplainedStat(figures_, manager.tooltips, kName + "health", "icons/health", LineTip::health)),
      defense_(ExplainedStat(figures_, manager.tooltips, kName + "defense", "icons/defense", LineTip::cover)),
      moves_(ExplainedStat(figures_, manager.tooltips, kName + "moves", "icons/moves", LineTip::movePoints)),
      sight_(ExplainedStat(figures_, manager.tooltips, kName + "sight", "icons/sight", LineTip::sight)),
      range_(ExplainedStat(figures_, manager.tooltips, kName + "range", "icons/range", LineTip::attackRange)),
      capacity_(
          ExplainedStat(figures_, manager.tooltips, kName + "capacity", "icons/transport", LineTip::transCapacity)),
      radar_(ExplainedStat(figures_, manager.tooltips, kName + "radar", "icons/radar", LineTip::radarRange)),
      attacks_(RecruitUnitsInfoPanel, manager.tooltips, kName),
      deploy_(PrimaryButton(RecruitUnitsInfoPanel, kName + "buttonDeploy", "hudDeploy", std::move(onDeploy))),
      price_(AddPrice(deploy_)) {
    class_.value.color = kMuted;
    // Nothing is picked yet, so the hint is what shows first.
    Hide();
}

// The same elements serve every type, so each figure is written on every call, or one from the
// type shown before would remain.
void RecruitInfo::Show(const UnitData& unit) {
    hint_.SetActive(false);
    RecruitUnitsInfoPanel.SetActive(true);
    name_.SetText(unit.GetName());
    portrait_.SetSprite(PortraitOf(unit.UNIT_ID));
    portrait_.paint.team = generator.players.ColorOf(generator.currentHumanPlayerIndexTurn);
    class_.icon.SetSprite(ClassIconOf(unit.typeOfUnit));
    class_.value.SetText(NameOf(unit.typeOfUnit));
    description_.SetText(unit.GetDesc());
    health_.value.SetNumber(unit.maxHealth);
    defense_.value.SetNumber(unit.currentDefense);
    moves_.value.SetNumber(unit.MaxNumberOfMoves);
    sight_.value.SetNumber(unit.LineOfSight);
    range_.value.SetText(AttackRangeOf(unit));
    capacity_.value.SetNumber(unit.maxTroopsTransport);
    // Hidden for a type that carries nobody. The call is needed in both directions, as a transport
    // may have been shown before or may come next; the radar below works the same way.
    capacity_.SetActive(unit.IsTransport());
    radar_.value.SetNumber(unit.radarRange);
    radar_.SetActive(unit.isRadar);
    attacks_.Show(unit);
    // Too little money only turns the price red. At a price of 300 with 250 to spend, the button
    // still takes the press, and RecruitPanel::PressRecruitUnit turns it down.
    ShowPrice(price_, generator.prices.GetPrice(unit.UNIT_ID));
}

void RecruitInfo::Hide() {
    hint_.SetActive(true);
    RecruitUnitsInfoPanel.SetActive(false);
}
