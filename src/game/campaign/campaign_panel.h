// The campaign's set-up: the tutorials and the chosen side's missions, each unlocked by the one before it, beside the
// briefing; and the ending that shows once the last mission is won. Picking a mission loads nothing yet.
#pragma once

#include "game/campaign/briefing.h"
#include "game/campaign/missions.h"

class CampaignPanel {
public:
    explicit CampaignPanel(GameManager& manager);

    void RefreshPlayMissionsPanel();
    void PressLoadGameFromCampaignSelection(std::string mapName, int indexOfMission);
    void OnChangeDifficultyCampaignSettings();
    void PressCloseVictoryCampaign();

    // Fills the player rows for the picked mission.
    void RefreshAfterSelectionMapOnCampaign(int numberOfPlayers);

    std::string mapStringSelectedOnCampaign;

    ui::Element& MissionSelectBlackFader;  // the backdrop, which hides the last mission's board
    ui::Element& SelectMissionsFromCampaignPanel;

private:
    struct Entry {
        int id;
        theme::Button* button;
        ui::Element* completedMark;
        ui::Element* lockMark;
    };

    void BuildList();
    void AddEntries(ui::Element& list, const MissionSeries& series);
    void BuildEnding();
    bool IsAlliance() const;
    void RefreshForAllianceMissions() { RefreshUnlocked(kAllianceMissions); }
    void RefreshForCoalitionMissions() { RefreshUnlocked(kCoalitionMissions); }
    void RefreshUnlocked(const MissionSeries& series);

    GameManager& manager_;
    std::vector<Entry> entries_;
    Briefing briefing_;
    theme::Dialog& VictoryMissionPanel;
};
