// The missions won so far, kept in the settings file as their ids joined by ";" in the order won.
#pragma once

#include <string_view>
#include <vector>

class SettingsFile;

class CampaignProgress {
public:
    explicit CampaignProgress(SettingsFile& file);

    bool IsCompleted(int missionId) const;
    void Complete(int missionId);  // and saves; a mission won again is listed again

    void SetMissionsFromString(std::string_view missionsSaved);  // appends; skips what is not a number
    void SaveMissionsCompleted();

    std::vector<int> missionsCompleted;
    bool willSetVictorypanelEnd = false;  // there was a victory since the campaign's ending was last shown

private:
    SettingsFile& file_;
};
