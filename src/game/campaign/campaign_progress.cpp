/*
 * Keeps the completed missions as a list in memory, read from the settings file at construction
 * and written back whole after each Complete. Code that changes the list by any other way must
 * call SaveMissionsCompleted itself.
 */
#include "game/campaign/campaign_progress.h"

#include <algorithm>

#include "common/settings.h"
#include "platform/numbers.h"

CampaignProgress::CampaignProgress(SettingsFile& file) : file_(file) {
    SetMissionsFromString(file.Load<std::string>("missionsCompleted").value_or(""));
}

bool CampaignProgress::IsCompleted(int missionId) const {
    return std::ranges::find(missionsCompleted, missionId) != missionsCompleted.end();
}

void CampaignProgress::Complete(int missionId) {
    missionsCompleted.push_back(missionId);
    SaveMissionsCompleted();
}

void CampaignProgress::SetMissionsFromString(std::string_view missionsSaved) {
    for (const std::string_view piece : Split(missionsSaved, ';')) {
        if (const std::optional<int> id = ParseInt(piece)) missionsCompleted.push_back(*id);
    }
}

void CampaignProgress::SaveMissionsCompleted() {
    std::string joined;
    // The separator goes before each id but the first, so 3 and 7 become "3;7".
    for (const int id : missionsCompleted) joined += (joined.empty() ? "" : ";") + std::to_string(id);
    file_.Save("missionsCompleted", joined);
}
