// Ten lifetime kill counters, by the killer's faction and class, mirrored in the settings file.
#pragma once

#include <array>

#include "common/game_mode.h"
#include "units/unit_type.h"

class SettingsFile;

class KillStatistics {
public:
    explicit KillStatistics(SettingsFile& file);

    void CountKill(Faction killersFaction, TypeOfUnit killersClass);

private:
    SettingsFile& file_;
    std::array<int, 10> totals_{};
};
