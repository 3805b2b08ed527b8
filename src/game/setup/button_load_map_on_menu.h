// What an entry of the scenario list or of a mission list stands for.
#pragma once

#include "game/game_manager.h"

class ButtonLoadMapOnMenu final : public Component {
public:
    ButtonLoadMapOnMenu(SceneObject& object, GameManager& manager, int indexOfFile, std::string mapName = {})
        : Component(object), manager(manager), indexOfFile(indexOfFile), mapName(std::move(mapName)) {}

    void PressLoadFile() { manager.scenarios.PressLoadSavedFile(indexOfFile); }

    void PressLoadFileFromCampaignSelection() {
        if (!mapName.empty()) manager.campaign.PressLoadGameFromCampaignSelection(mapName, indexOfFile);
    }

    GameManager& manager;
    const int indexOfFile;      // the place in the scenario list, or the mission's id
    const std::string mapName;  // of a mission
};
