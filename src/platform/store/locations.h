// Where the game's files are on this machine. When a folder cannot be had, the reason is logged.
#pragma once

#include <optional>
#include <string>

// Beside the program, as in a build, or in ../share/<game>/assets, as installed.
std::optional<std::string> FindAssetsFolder(const std::string& game);

// The player's own folder, made if need be.
std::optional<std::string> FindDataFolder(const std::string& game);
