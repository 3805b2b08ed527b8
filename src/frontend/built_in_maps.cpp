/*
 * Installs the maps that come with the game, the missions into "Campaign" and the scenarios into
 * "Maps". Both functions hand their list of names to CopyMissing, which can run at every start
 * because it skips what is already there.
 */
#include "frontend/built_in_maps.h"

#include <span>

#include "platform/log.h"
#include "platform/platform.h"

namespace {

// The names are file names, used unchanged for both the asset and the copy, so an entry must match
// its asset exactly.
constexpr const char* kMissions[] = {
    "Tutorial1",      "Tutorial2",      "Tutorial3",      "TerranMission1", "TerranMission2", "TerranMission3",
    "TerranMission4", "TerranMission5", "TerranMission6", "TerranMission7", "TerranMission8", "TerranMission9",
    "BugMission1",    "BugMission2",    "BugMission3",    "BugMission4",    "BugMission5",    "BugMission6",
    "BugMission7",    "BugMission8",    "BugMission9",
};

constexpr const char* kScenarios[] = {
    "Between a Road",   "Bug City Center", "City Center",     "Duel for Minerals", "Mountain Battle",
    "Small Lake",       "Naval Lake",      "Walled City",     "Road to War",       "Battle for Three",
    "Injustice",        "Rugged War",      "Triangle Battle", "Not Regular",       "Choices",
    "Intense Conflict", "Medium Lake",     "Not a Wonder",    "Winner Takes All",  "Aim for the Center",
    "Never Surrender",  "It's a cake war", "Center Prize",    "Mountains Divide",  "Immersive Battle",
};

void CopyMissing(Platform& platform, const std::string& directory, std::span<const char* const> names) {
    platform.data.CreateDirectory(directory);
    for (const char* name : names) {
        // One relative path serves both sides: "Maps/Small Lake" is read from the assets and
        // written to the data folder.
        const std::string path = directory + "/" + name;
        if (platform.data.Exists(path)) continue;
        const std::optional<std::string> bytes = platform.content.assets.Read(path);
        // Without the asset nothing is written. Either failure is logged and the loop goes on, so
        // one bad map does not hold back the others.
        if (!bytes || !platform.data.WriteOrKeep(path, *bytes)) LogError("Cannot install the map " + path);
    }
}

}  // namespace

void LoadMissionMaps(Platform& platform) { CopyMissing(platform, "Campaign", kMissions); }

void LoadScenarioMaps(Platform& platform) { CopyMissing(platform, "Maps", kScenarios); }
