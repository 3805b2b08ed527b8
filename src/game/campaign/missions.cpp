/*
 * Derives a mission's texts, map, picture and sides from its id alone. The series give the ranges
 * and prefixes, and the position within a series, counted from 1, completes the names. An id in no
 * series yields an empty Mission, which callers can tell by its map name.
 */
#include "game/campaign/missions.h"

namespace {

constexpr int kRed = 0, kBlue = 1, kPurple = 3, kOrange = 4;

constexpr int kRenegadesMission = 3;  // Terran against Terran, like the tutorials
constexpr int kRivalBroodMission = 26;

}  // namespace

Mission MissionOf(int id) {
    for (const MissionSeries* series : {&kTutorials, &kAllianceMissions, &kCoalitionMissions}) {
        if (!series->Holds(id)) continue;
        const int index = id - series->firstId;
        const std::string number = std::to_string(index + 1), key = series->keyPrefix + number;
        const std::string map = series->mapPrefix + number;
        if (series == &kTutorials) return {map, key + "_name", key + "_desc", key + "_objectives"};
        return {map, key + "_Name", key + "_Desc", key + "_Objectives",
                "pictures/mission_" + std::to_string(series->firstPicture + index)};
    }
    return {};
}

MissionSide HumanSideOf(int id) {
    if (id < kCoalitionMissions.firstId) return {Faction::Terran, kBlue};
    return {Faction::Bug, kPurple, id == kRivalBroodMission ? 1 : 0};
}

// The tests narrow by id and their order matters: the ranges hold only while the coalition's ids
// come last, and mission 26 must be caught before the general case.
MissionSide CpuSideOf(int id) {
    if (id <= kRenegadesMission) return {Faction::Terran, kRed};
    if (id < kCoalitionMissions.firstId) return {Faction::Bug, kPurple};
    if (id == kRivalBroodMission) return {Faction::Bug, kOrange};
    return {Faction::Terran, kBlue};
}
