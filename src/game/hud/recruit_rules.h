// What an HQ offers a human player.
#pragma once

#include "units/unit_type.h"

enum class RecruitKind { Ground = 0, Air = 1, Naval = 2 };

constexpr RecruitKind GetTypeOfUnitToRecruit(UnitId value) {
    using enum UnitId;
    if (IsOneOf(value, chopper, bomber, bugFlyier)) return RecruitKind::Air;
    return IsOneOf(value, cruiser, bugBoat) ? RecruitKind::Naval : RecruitKind::Ground;
}

// A type's number within its faction.
constexpr int GetNormalizedValueFromUnitSelected(UnitId value) {
    return static_cast<int>(value) - (IsBugType(value) ? static_cast<int>(UnitId::bugInfantry) : 0);
}

// The campaigns bring in their heavier units mission by mission.
bool IsWithheldInMission(UnitId unit, int missionId);
