#include "board/map_generator.h"

#include "platform/platform.h"

MapGenerator::MapGenerator(SceneObject& object, MatchHost& host, const MatchSettings& settings, const Options& options,
                           Sounds& sounds)
    : Component(object),
      host(host),
      settings(settings),
      options(options),
      sounds(sounds),
      dice(object.scene.platform.dice),
      cosmeticDice(object.scene.platform.cosmeticDice),
      sprites(object.scene.platform.content.sprites),
      root(&object.AddChild("Board")) {
    object.tag = "generator";
}

void MapGenerator::BeginMatch(const std::vector<std::string>& typedNames) {
    startPositions.SetBelongsAccordingToStartingPos();
    locations.SetLocationsColoursToPlayers();
    // The first player is chosen before the units are refreshed, since only his show their move points.
    players.SetFirstPlayerStarting();
    players.SetUnitsColorsToPlayersAndRefresh();
    for (UnitCharacter* unit : listOfUnitsCharacters) {
        if (unit->belongToPlayer == 0) unit->RefreshActionPointsUI();  // no player's turn gives these their badges
    }
    players.SetPlayersNames(typedNames);
    startPositions.DisableAllPlayerStartPos();
    spawners.DisableImagesOfAllSpawners();
    if (settings.hasFogOfwar) sight.SetInitialLineOfSightForPlayerGroups();
}

void MapGenerator::StopMatch() {
    root->StopAllRoutines();
    for (PlayerInfo* player : playersInfo) player->creditsOnHold = 0;  // the missiles on their way are gone
    for (UnitCharacter* unit : listOfUnitsCharacters) unit->object.StopAllRoutines();
    effects.Clear();
    selection.Reset();
    actionMenu.Hide();
    abilities.CancelPromoteCommanderMode();
    turns.Reset();
}
