/*
 * Shows the current player's commander controls: the promotion button while there is no commander,
 * and the faction's abilities once there is one. Refresh decides what is visible, and Update keeps
 * highlights and usability in step with the board every frame. A press only arms a mode in the
 * generator's abilities; nothing is paid or carried out here. The position of an ability button in
 * abilityButtons_ doubles as its Ability value, so the two orders must agree.
 */
#include "game/hud/ability_bar.h"

#include "board/map_generator.h"
#include "common/theme.h"
#include "common/widgets/alpha_fader.h"
#include "game/campaign/missions.h"
#include "game/game_manager.h"

namespace {

constexpr int kAbilitiesPerFaction = 3;
constexpr float kTooltipDistance = 88;  // clear of the other buttons
// Ids 11 and 28, the final mission of each campaign.
constexpr std::array kMissionsWithCommander{kAllianceMissions.LastId(), kCoalitionMissions.LastId()};

}  // namespace

AbilityBar::AbilityBar(GameManager& manager)
    : HudPart(manager),
      // Over the corner's buttons rather than halfway up the edge, where it would hide what stands at the board's side.
      bar(ui::Column(manager.hudLayer, {.anchor = ui::Anchor::BottomRight,
                                        .margin = {0, 0, kScreenMargin, kScreenMargin + kCornerHeight + theme::kTight},
                                        .gap = theme::kTight})),
      SetCommanderButton(bar, "SetCommanderButton", "", ActionButton::Face::Picture,
                         [this] { PressPromoteToCommander(); }),
      pulse_(SetCommanderButton.button.icon.object.Add<AlphaFaderImage>()),
      TerranAbilities(ui::Column(bar, {.gap = theme::kTight}, "TerranAbilities")),
      BugAbilities(ui::Column(bar, {.gap = theme::kTight}, "BugAbilities")) {
    // Off until Update finds the promotion mode on.
    pulse_.SetEnabled(false);
    pulse_.fadeTime = 0.7f;
    pulse_.alphaMinLimit = 0.3f;
    manager.tooltips.Explain(SetCommanderButton.button, SmallTip::promoCommander);

    // The first three indices are Terran and the rest Bug. Index 4 gives number 1 and digit 2,
    // hence bugAbility2Button with icons/ability_bug_2, and its press passes the number 1, counted
    // from zero.
    for (int index = 0; index < static_cast<int>(kAbilityCount); ++index) {
        const bool isTerran = index < kAbilitiesPerFaction;
        const int number = index % kAbilitiesPerFaction;
        const std::string faction = isTerran ? "terran" : "bug", digit = std::to_string(number + 1);
        abilityButtons_.emplace_back(isTerran ? TerranAbilities : BugAbilities, faction + "Ability" + digit + "Button",
                                     "icons/ability_" + faction + "_" + digit, ActionButton::Face::Picture,
                                     [=, this] { isTerran ? PressTerranAbility(number) : PressBugAbility(number); });
        manager.tooltips.Explain(abilityButtons_.back().button, TipOf(static_cast<Ability>(index)));
    }
    // Comes after the Explain calls, so that the tips they attach are covered too.
    bar.object.ForEach<TooltipSmall>([](TooltipSmall& tip) { tip.distanceX = kTooltipDistance; });
}

void AbilityBar::Refresh() {
    if (!Player()) return;
    SetCommanderButton.button.icon.SetSprite(Player()->faction == Faction::Terran ? "icons/commander_terran"
                                                                                  : "icons/commander_bug");
    SetCommanderButton.SetShown(IsPromotionOffered());
    RefreshFactionAbilities();
}

void AbilityBar::Update() {
    if (!bar.IsShown()) return;
    // Nobody announces a commander's death.
    if ((TerranAbilities.IsShown() || BugAbilities.IsShown()) != generator.units.CurrentPlayerHasCommanderUnit())
        Refresh();

    const bool isPromoting = generator.abilities.isPromoteCommanderMode;
    pulse_.SetEnabled(isPromoting);
    // The fader can be switched off at any point of its pulse, with alpha as low as 0.3, and the
    // icon would stay faded.
    if (!isPromoting) SetCommanderButton.button.icon.paint.color.a = 1;
    SetCommanderButton.button.SetSelected(isPromoting);
    SetCommanderButton.SetInTurn(CanAct());
    for (size_t index = 0; index < kAbilityCount; ++index) {
        abilityButtons_[index].button.SetSelected(generator.abilities.armed == static_cast<Ability>(index));
        abilityButtons_[index].SetInTurn(CanAct());
    }
}

void AbilityBar::PressPromoteToCommander() {
    if (!CanAct()) return;
    // A second press takes the mode back. This is tested before the price, so that a player who
    // can no longer afford a commander can still cancel.
    if (generator.abilities.isPromoteCommanderMode) return generator.abilities.CancelPromoteCommanderMode();
    if (!CanAfford(generator.prices.promoteCommanderCost)) return Refuse();
    generator.abilities.isPromoteCommanderMode = true;
}

// Dereferences Player() unchecked, so it needs a current player; Refresh makes sure of that first.
void AbilityBar::RefreshFactionAbilities() {
    const bool hasCommander = generator.units.CurrentPlayerHasCommanderUnit();
    TerranAbilities.SetActive(hasCommander && Player()->faction == Faction::Terran);
    BugAbilities.SetActive(hasCommander && Player()->faction == Faction::Bug);
    for (size_t index = 0; index < kAbilityCount; ++index)
        abilityButtons_[index].SetCooldown(Player()->abilityCooldowns[index]);
}

// A player with a commander is never offered another. In the campaign the mission alone decides,
// and hasCommanderUnit is not looked at.
bool AbilityBar::IsPromotionOffered() const {
    const MatchSettings& settings = manager.settings;
    if (generator.units.CurrentPlayerHasCommanderUnit()) return false;
    if (settings.IsCampaign()) return Holds(kMissionsWithCommander, settings.indexOfMissionSelected);
    return settings.IsEditor() || settings.hasCommanderUnit;
}

// The faction's abilities are consecutive, so the range check keeps a number from reaching past
// them: a Terran number of 3 would otherwise arm the first Bug ability. A press out of turn is
// ignored silently, while one that costs too much is refused.
void AbilityBar::Press(Ability factionsFirst, int number) {
    if (!CanAct() || number < 0 || number >= kAbilitiesPerFaction) return;
    const auto ability = static_cast<Ability>(static_cast<int>(factionsFirst) + number);
    if (!CanAfford(generator.abilities.PriceOf(ability))) return Refuse();
    // Promotion mode and the selected unit are given up before the ability is armed, so that the
    // next click on the board is not claimed by either.
    generator.abilities.CancelPromoteCommanderMode();
    generator.selection.DeselectPreviousSelectedCharacter();
    generator.abilities.armed = ability;
}
