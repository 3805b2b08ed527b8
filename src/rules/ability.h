// What a commander can call down: three Terran abilities, then three of the Bugs.
#pragma once

#include <cstddef>

enum class Ability { DropMarine, DropATMarine, OrbitalBombing, Swarm, MultiPurposeSwarm, AcidEruption };

inline constexpr size_t kAbilityCount = 6;
