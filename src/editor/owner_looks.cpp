/*
 * Maps an owner's number to a colour and puts it on units, locations and spawner labels.
 * ShowAllOwners does so for a whole board, while the single overloads serve one thing that has
 * just changed.
 */
#include "editor/owner_looks.h"

#include "board/map_generator.h"
#include "common/player_colors.h"
#include "platform/render/text_mesh.h"

namespace {

bool IsPlayer(int owner) { return owner >= 1 && owner <= kMaxPlayers; }

}  // namespace

// Owner 1 takes entry 0. The check keeps 0 and numbers above kMaxPlayers from indexing outside the
// array.
Color ColorOfOwner(int owner) { return IsPlayer(owner) ? playerPossibleColors[owner - 1] : kNeutralColor; }

void ShowOwner(UnitCharacter& unit) {
    unit.SetPlayerColor(ColorOfOwner(unit.belongToPlayer));
    unit.badges.SetRank(unit.veterancyLevel, unit.IsBugUnit());
}

void ShowOwner(Location& location) {
    if (IsPlayer(location.belongToPlayer)) {
        location.SetPlayerColor(ColorOfOwner(location.belongToPlayer));
    } else {
        // Without an owner the colour is cleared, not painted over with the neutral one that units
        // get.
        location.ClearPlayerColor();
    }
}

void ShowOwner(SpawnerPoint& spawner) {
    // A label without an owner turns white, so calling this again after the owner is taken away
    // also works.
    spawner.label.color = IsPlayer(spawner.belongToPlayer) ? ColorOfOwner(spawner.belongToPlayer) : kWhite;
}

void ShowAllOwners(const MapGenerator& generator) {
    for (UnitCharacter* unit : generator.listOfUnitsCharacters) ShowOwner(*unit);
    for (Location* location : generator.listOfLocations) ShowOwner(*location);
    for (SpawnerPoint* spawner : generator.listOfUnitSpawners) ShowOwner(*spawner);
}
