// The words for how well a CPU player plays.
#pragma once

#include "common/localization.h"
#include "rules/player_info.h"

// In the order of Difficulty.
inline std::vector<std::string> DifficultyKeys() { return {"easy", "normal", "hard"}; }

inline const std::string& GetDifficultyString(Difficulty difficultyValue) {
    return Localized(DifficultyKeys().at(static_cast<size_t>(difficultyValue)));
}
