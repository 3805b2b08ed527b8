// A delivered mission in the real board scene, started from the campaign panel and ready for the first order.
// Its frames are long, so that a whole game takes a moment.
#pragma once

#include "board/map_generator.h"
#include "frontend/built_in_maps.h"
#include "game/game_manager.h"
#include "support/test_game.h"

class TestMission : public TestGame {
public:
    TestMission(int id, std::uint64_t seed) : TestGame({.scene = "Gameplay", .seed = seed}, CampaignUpTo(id)) {
        LoadMissionMaps(platform);
        Await([&] { return !manager.BlackFader.IsShown(); });
        Press("PressLoadFileFromCampaignSelection:" + std::to_string(id));
        Step();
        Press("SelectMissionsStartGameButton");
        Await([&] { return manager.hud.IsEndTurnShown() && !manager.BlackFader.IsShown(); });
    }

    void Step() {
        platform.input.BeginFrame();
        CurrentScene().Step(kFrameSeconds);
    }

    // Also returns when the game is decided. Throws when it hangs.
    void Await(const std::function<bool()>& condition) {
        for (int frame = 0; !IsOver() && !condition(); ++frame) {
            if (frame == kMostFrames) throw PlaytestError("stuck in turn " + std::to_string(Turn()));
            Step();
        }
    }

    void EndTurn() {
        generator.turns.ClickOn_NextTurn();
        Await([&] { return !generator.turns.IsChangingTurn(); });
    }

    int Turn() const { return generator.turnCounter; }
    bool IsOver() const { return manager.outcome != Outcome::None; }

    GameManager& manager = *CurrentScene().FindWithTag("manager")->Get<GameManager>();
    MapGenerator& generator = manager.generator;

private:
    static constexpr float kFrameSeconds = 0.5f;
    static constexpr int kMostFrames = 5000;

    static MemoryFolder CampaignUpTo(int id) {
        MemoryFolder folder;
        SettingsFile file(folder);
        file.Save("typeOfGame", static_cast<int>(GameMode::Campaign));
        file.Save("factionSelection", static_cast<int>(HumanSideOf(id).faction));
        file.Save("missionsCompleted", std::to_string(id - 1));
        return folder;
    }
};
