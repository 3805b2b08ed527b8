/*
 * Builds the end-of-game panel once, hidden parts included, and fills it in whenever a result is
 * announced. Show reads the outcome and the match settings from the manager, so both must be set
 * before it is called, as GameFlow::EndGame does with the outcome. The buttons only pass the press
 * on to the game flow, which closes the panel while leaving the game.
 */
#include "game/flow/end_panel.h"

#include "common/theme.h"
#include "game/campaign/missions.h"
#include "game/game_manager.h"
#include "game/hud/hud_pictures.h"

using namespace theme;

namespace {

constexpr float kEmblemSize = 150;

std::string_view BrokenEmblemOf(Faction faction) {
    return faction == Faction::Terran ? "icons/defeat_terran" : "icons/defeat_bug";
}

// What the verdict means for the player: a won mission opens the next one, and a lost one can be tried again from the
// options, since the panel itself leads only back to the list.
const char* VerdictLineOf(const MatchSettings& settings, bool won) {
    const int id = settings.indexOfMissionSelected;
    // The last mission of a campaign has no successor, and tutorials belong to neither series.
    // Winning id 10 gives flowVictoryNextOpen, while winning 11, 28 or tutorial 2 gives
    // flowVictoryLine.
    const bool opensNext =
        settings.IsCampaign() && ((kAllianceMissions.Holds(id) && id != kAllianceMissions.LastId()) ||
                                  (kCoalitionMissions.Holds(id) && id != kCoalitionMissions.LastId()));
    if (won) return opensNext ? "flowVictoryNextOpen" : "flowVictoryLine";
    return settings.IsCampaign() ? "flowDefeatCampaignLine" : "flowDefeatLine";
}

}  // namespace

EndPanel::EndPanel(GameManager& manager)
    : MissionEndStatusPanel(MakeDialog(manager.panelLayer, "MissionEndStatusPanel", "",
                                       {.margin = {0, 240, 0, 0}, .width = 980, .padding = kWide, .gap = kWide})),
      manager_(manager) {
    MissionEndStatusPanel.header.SetActive(false);
    MissionEndStatusPanel.scrim.object.SetAlpha(0.4f);  // the score is read through it

    ui::Element& verdict = ui::Row(MissionEndStatusPanel.body, {.gap = kPad});
    // Both emblems start without a picture, and Show gives them the same one, left and right of
    // the words.
    emblems_[0] = &Icon(verdict, "", kEmblemSize);
    ui::Element& words = ui::Column(verdict, {.grow = 1, .gap = kTight});
    title_ = &Label(words, "MissionEndTitle", kTitle.Centred());
    subtitle_ = &Label(words, "MissionEndSubtitle", kBody.Centred().Colored(kMuted));
    emblems_[1] = &Icon(verdict, "", kEmblemSize);

    // Holds the buttons for games outside the campaign. Show switches between this row and the
    // campaign button, so exactly one of the two is active.
    scenarioButtons_ = &ui::Row(MissionEndStatusPanel.body, {.gap = kGap});
    PlainButton(*scenarioButtons_, "PressRestartMission", {"flowRestart", "icons/restart"},
                [&manager] { manager.flow.PressRestartMission(); }, {.grow = 1});
    PrimaryButton(*scenarioButtons_, "GoAnotherRound", {"flowAnotherScenario", "icons/map"},
                  [&manager] { manager.flow.GoAnotherRound(); }, {.grow = 1});
    campaignButton_ = &PrimaryButton(
        MissionEndStatusPanel.body, "PressReturnToMissionsSelected", {"flowBackToMissions", "icons/campaign"},
        [&manager] { manager.flow.PressReturnToMissionsSelected(); }, {.margin = {200, 0}});
}

// Can be called again while the panel is up, since a game may announce more than one result.
// Texts, colour, emblems and buttons are then set anew.
void EndPanel::Show(Faction faction) {
    const bool won = manager_.outcome == Outcome::Victory;
    Translate(*title_, won ? "missionCompleted" : "missionFailed");
    title_->color = won ? kAccent : kBad;
    Translate(*subtitle_, VerdictLineOf(manager_.settings, won));
    for (ui::Image* emblem : emblems_) emblem->SetSprite(won ? EmblemOf(faction) : BrokenEmblemOf(faction));
    scenarioButtons_->SetActive(!manager_.settings.IsCampaign());
    campaignButton_->SetActive(manager_.settings.IsCampaign());
    // Without this check a repeated result would play the opening animation again on a panel that
    // is already open.
    if (!MissionEndStatusPanel.IsShown()) OpenPanelWithAnimationScale(MissionEndStatusPanel);
}

void EndPanel::Close() { ClosePanelWithAnimationScale(MissionEndStatusPanel); }
