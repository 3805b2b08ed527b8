/*
 * Lists the tutorials and one side's missions, and passes a pick on to the briefing. A press on a
 * row ends in PressLoadGameFromCampaignSelection, which records the map and the mission's id;
 * RefreshAfterSelectionMapOnCampaign later uses that id to hand out factions, colours and teams.
 * RefreshPlayMissionsPanel brings the marks and locks up to date from the saved progress, and
 * opens the ending when it is due. The rows are built once, in the constructor, and kept in
 * entries_.
 */
#include "game/campaign/campaign_panel.h"

#include "game/game_manager.h"
#include "game/hud/hud_pictures.h"
#include "game/setup/button_load_map_on_menu.h"
#include "game/setup/list_header.h"

using namespace theme;
using ui::Anchor;

namespace {

constexpr float kListWidth = 540;
constexpr float kBriefingWidth = 1100;
constexpr float kPanelHeight = 1028;

}  // namespace

// Members are initialised in the order the class declares them. The briefing is built inside
// SelectMissionsFromCampaignPanel, so it must stay declared after that.
CampaignPanel::CampaignPanel(GameManager& manager)
    : MissionSelectBlackFader(Backdrop(manager.panelLayer, "pictures/campaign", {.anchor = Anchor::Fill})),
      SelectMissionsFromCampaignPanel(ui::Stack(manager.panelLayer,
                                                {.width = kListWidth + kGap + kBriefingWidth, .height = kPanelHeight},
                                                "SelectMissionsFromCampaignPanel")),
      manager_(manager),
      briefing_(manager, ui::Stack(SelectMissionsFromCampaignPanel,
                                   {.anchor = Anchor::Right, .width = kBriefingWidth, .height = ui::kFill})),
      VictoryMissionPanel(MakeDialog(manager.dialogLayer, "VictoryMissionPanel", "campaignComplete",
                                     {.width = 1240, .padding = {kPad, kGap, kPad, kPad}, .gap = kPad})) {
    MissionSelectBlackFader.object.name = "MissionSelectBlackFader";
    MissionSelectBlackFader.takesPointer = true;
    MissionSelectBlackFader.SetActive(false);
    SelectMissionsFromCampaignPanel.SetActive(false);
    // The elements above are made in any mode, as the references need something to refer to.
    // Outside a campaign entries_ stays empty, so the loops over it do nothing.
    if (!manager.settings.IsCampaign()) return;
    BuildList();
    BuildEnding();
}

// Any faction but Terran counts as the coalition here.
bool CampaignPanel::IsAlliance() const { return manager_.settings.factionSelection == Faction::Terran; }

// The side is chosen in the main menu, so a scene only ever lists one campaign.
void CampaignPanel::BuildList() {
    ui::Element& panel =
        Panel(SelectMissionsFromCampaignPanel, "MissionList",
              {.anchor = Anchor::Left, .width = kListWidth, .height = ui::kFill, .padding = kGap, .gap = kTight});
    Icon(AddListHeader(manager_, panel, "menuCampaign"), EmblemOf(manager_.settings.factionSelection), 72);

    constexpr ui::TextLook kSection = kNote.Bold().OneLine();
    constexpr ui::Layout kAboveSection{.margin = {kTight, kTight, 0, 0}};
    ui::Element& list = ScrollList(panel, "MissionLists", {.grow = 1, .gap = 4}).content;
    Caption(list, "campaignTraining", kSection, kAboveSection);
    // Both sides get the same tutorials; the missions below depend on the faction.
    AddEntries(ui::Column(list, {.gap = 4}, "SelectMapsTutorialContent"), kTutorials);
    Translate(Label(list, "MissionsFactionTitle", kSection, kAboveSection),
              IsAlliance() ? "allianceMissions" : "coalitionMissions");
    const std::string side = IsAlliance() ? "Alliance" : "Coalition";
    ui::Element& tab = ui::Column(list, {}, side + "MissionsTab");
    AddEntries(ui::Column(tab, {.gap = 4}, "SelectMaps" + side + "CampaignContent"),
               IsAlliance() ? kAllianceMissions : kCoalitionMissions);
}

void CampaignPanel::AddEntries(ui::Element& list, const MissionSeries& series) {
    for (int id = series.firstId; id <= series.LastId(); ++id) {
        const Mission mission = MissionOf(id);
        Button& button = ListRow(list, "PressLoadFileFromCampaignSelection:" + std::to_string(id), mission.nameKey, {},
                                 {.padding = {kRowHeight, 0, kGap, 0}});
        // The component sits on the button's own object, so the click handler can hold a reference
        // to it after this method returns.
        auto& entry = button.object.Add<ButtonLoadMapOnMenu>(manager_, id, mission.mapName);
        button.onClick = [&entry] { entry.PressLoadFileFromCampaignSelection(); };
        // Rows are numbered within their series, so the first mission of each shows 1 whatever its
        // id.
        Label(button, "Number", kValue.Centred().Colored(kMuted), {.anchor = Anchor::Left, .width = kRowHeight})
            .SetNumber(id - series.firstId + 1);
        entries_.push_back(
            {id, &button, &Icon(button, "icons/check", 36, kGood), &Icon(button, "icons/lock", 36, kMuted)});
        // Tutorials are never locked, and RefreshUnlocked passes over them, so their lock has to
        // be hidden here. The check mark needs no such care: RefreshPlayMissionsPanel sets it for
        // all rows.
        entries_.back().lockMark->SetActive(false);
    }
}

void CampaignPanel::BuildEnding() {
    Backdrop(VictoryMissionPanel.body, IsAlliance() ? "pictures/victory_terran" : "pictures/victory_bug",
             {.height = 600});
    Caption(VictoryMissionPanel.body, IsAlliance() ? "victoryAlliance" : "victoryCoalition", kBody.Sized(30),
            {.margin = {kTight, 0}});
    PrimaryButton(VictoryMissionPanel.Footer(), "PressCloseVictoryCampaign", "campaignContinue",
                  [this] { PressCloseVictoryCampaign(); }, {.width = 320});
}

// Call this after the progress changes, as the rows do not watch it. It also puts the briefing
// back to its hint, but leaves the stored map and mission index alone.
void CampaignPanel::RefreshPlayMissionsPanel() {
    MissionSelectBlackFader.SetActive(true);
    briefing_.Hide();
    for (const Entry& entry : entries_) entry.completedMark->SetActive(manager_.progress.IsCompleted(entry.id));
    IsAlliance() ? RefreshForAllianceMissions() : RefreshForCoalitionMissions();
}

void CampaignPanel::RefreshUnlocked(const MissionSeries& series) {
    CampaignProgress& progress = manager_.progress;
    for (const Entry& entry : entries_) {
        if (!series.Holds(entry.id)) continue;
        // The first mission is open from the start, because the id before it belongs to no mission
        // of this series. The others rely on ids that run on without gaps: mission 5 of a series
        // opens once the id just below its own is completed.
        const bool isOpen = entry.id == series.firstId || progress.IsCompleted(entry.id - 1);
        entry.button->SetInteractable(isOpen);
        entry.lockMark->SetActive(!isOpen);
    }
    // The flag is cleared only when the last mission has been won, since && skips the exchange
    // otherwise. A victory before that leaves it set, and clearing it here keeps the dialog from
    // opening again at the next refresh.
    if (progress.IsCompleted(series.LastId()) && std::exchange(progress.willSetVictorypanelEnd, false)) {
        VictoryMissionPanel.SetActive(true);
    }
}

void CampaignPanel::PressLoadGameFromCampaignSelection(std::string mapName, int indexOfMission) {
    manager_.sounds.Play(Sound::soundClick);
    mapStringSelectedOnCampaign = std::move(mapName);
    // This must come before the briefing is refreshed, which looks the mission up by this index.
    manager_.settings.indexOfMissionSelected = indexOfMission;
    for (const Entry& entry : entries_) entry.button->SetSelected(entry.id == indexOfMission);
    briefing_.RefreshMissionSelectInformation();
}

void CampaignPanel::RefreshAfterSelectionMapOnCampaign(int numberOfPlayers) {
    const int id = manager_.settings.indexOfMissionSelected;
    // The callback depends on isHumanPlayer to choose between the two sides, so all computer
    // players of a mission share one faction, colour and team.
    manager_.scenarios.players.Fill(numberOfPlayers, manager_.scenarios.gameOptions.GetStartingMoney(),
                                    [id](PlayerInfo& player) {
                                        const MissionSide side = player.isHumanPlayer ? HumanSideOf(id) : CpuSideOf(id);
                                        player.faction = side.faction;
                                        player.currentColor = side.color;
                                        player.team = side.team;
                                    });
    // The difficulty goes in last, because it is given only to records that are known to play and
    // to be run by the computer.
    OnChangeDifficultyCampaignSettings();
}

// Runs both when the players are filled and when the dropdown changes, so a choice made before or
// after the filling reaches the records. Humans and unused records keep their value.
void CampaignPanel::OnChangeDifficultyCampaignSettings() {
    for (PlayerInfo* player : manager_.scenarios.players.Records()) {
        if (player->WillPlay && !player->isHumanPlayer) player->cpuDifficlty = briefing_.ChosenDifficulty();
    }
}

void CampaignPanel::PressCloseVictoryCampaign() {
    manager_.sounds.Play(Sound::soundClick);
    VictoryMissionPanel.SetActive(false);
}
