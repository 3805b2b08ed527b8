// The words for how well a CPU player plays.
#pragma once

#include "common/localization.h"
#include "rules/player_info.h"

// In the order of Difficulty.
inline std::vector<std::string> DifficultyKeys() { return {"easy", "normal", "hard"}; }

// A value that names no level reads "easy".
inline const std::string& GetDifficultyString(Difficulty difficultyValue) {
    const std::vector<std::string> keys = DifficultyKeys();
    const auto index = static_cast<size_t>(difficultyValue);
    return Localized(index < keys.size() ? keys[index] : keys.front());
}
