/*
 * Looks up the mission in a small table of ranges and reads the mark at the unit's place in
 * kRecruitOrder.
 */
#include "game/hud/recruit_rules.h"

#include <algorithm>

namespace {

// A mark for each entry of kRecruitOrder, Terrans and then Bugs: x is withheld.
struct MissionLimit {
    int firstMission, lastMission;
    std::string_view entries;
};

// A mission without a row, such as 3 or 8, withholds nothing. Mission 7 falls in the row 6 to 7,
// whose marks withhold entries 6 to 9, counted from 0.
constexpr std::array<MissionLimit, 9> kMissionLimits{{
    {1, 1, ".xxxxxxxxx.........."},
    {2, 2, "...xxxxxxx.........."},
    {4, 4, "...xxxxxxx.........."},
    {5, 5, ".....xxxxx.........."},
    {6, 7, "......xxxx.........."},
    {9, 9, "........xx.........."},
    {21, 22, ".............x.xxxxx"},
    {23, 23, "...............x.xxx"},
    {24, 26, ".................x.x"},
}};

}  // namespace

bool IsWithheldInMission(UnitId unit, int missionId) {
    // An index past a row's marks counts as not withheld.
    const auto entry = static_cast<size_t>(std::ranges::find(kRecruitOrder, unit) - kRecruitOrder.begin());
    return std::ranges::any_of(kMissionLimits, [&](const MissionLimit& limit) {
        return missionId >= limit.firstMission && missionId <= limit.lastMission && entry < limit.entries.size() &&
               limit.entries[entry] == 'x';
    });
}
