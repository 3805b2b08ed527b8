// Which picture stands for what.
#pragma once

#include <string>

#include "common/game_mode.h"
#include "units/unit_type.h"

std::string_view EmblemOf(Faction faction);
std::string_view ClassIconOf(TypeOfUnit unitClass);
std::string PortraitOf(UnitId unit);                 // empty for an id without statistics
std::string RankIconOf(Faction faction, int level);  // empty outside the levels 1 to 5
