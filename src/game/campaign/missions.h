// The 21 missions: three tutorials and two campaigns of nine. A mission's id is what campaign progress stores.
#pragma once

#include <string>

#include "common/game_mode.h"

// A run of consecutive ids, whose maps, texts and pictures are numbered from 1.
struct MissionSeries {
    int firstId;
    int count;
    const char* mapPrefix;
    const char* keyPrefix;
    int firstPicture;  // negative without pictures

    constexpr int LastId() const { return firstId + count - 1; }
    constexpr bool Holds(int id) const { return id >= firstId && id <= LastId(); }
};

inline constexpr MissionSeries kTutorials{0, 3, "Tutorial", "tut", -1};
inline constexpr MissionSeries kAllianceMissions{3, 9, "TerranMission", "alliance_m", 0};
inline constexpr MissionSeries kCoalitionMissions{20, 9, "BugMission", "coalition_m", 9};

// All is empty for an id that is no mission's.
struct Mission {
    std::string mapName;  // under "Campaign/"
    std::string nameKey, descriptionKey, objectivesKey;
    std::string picture;  // tutorials have none
};

Mission MissionOf(int id);

// Who a mission's human or CPU players are.
struct MissionSide {
    Faction faction;
    int color;
    int team = 0;
};

MissionSide HumanSideOf(int id);
MissionSide CpuSideOf(int id);
