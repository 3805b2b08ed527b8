// The whole game, with a way to the board scene's controller.
#pragma once

#include "board/map_generator.h"
#include "game/game_manager.h"
#include "support/test_game.h"

// A data folder on which the board scene opens as the scenario set-up, with this as its only map.
inline MemoryFolder ScenarioFolder(std::string map) {
    MemoryFolder folder;
    SettingsFile(folder).Save("typeOfGame", static_cast<int>(GameMode::Scenario));
    folder.files["Maps/Only"] = std::move(map);
    return folder;
}

struct BoardGame : TestGame {
    using TestGame::TestGame;

    // Null in the other scenes.
    GameManager* FindManager() {
        const SceneObject* tagged = CurrentScene().FindWithTag("manager");
        return tagged ? tagged->Get<GameManager>() : nullptr;
    }
    GameManager& Manager() { return *FindManager(); }

    void WaitForFader() {
        WaitUntil([this] { return !Manager().BlackFader.IsShown(); }, 5);
    }

    // From the scenario set-up, with the seats and rules that it suggests.
    void StartFirstScenario() {
        for (const char* control : {"PressLoadFile:0", "ButtonStartGame"}) {
            WaitFor(control, 5);
            Press(control);
        }
        WaitForFader();
    }
};
