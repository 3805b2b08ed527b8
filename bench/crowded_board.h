// The frame that the game is held to: the largest map with eight players and 200 units, at the widest zoom, with no fog
// to hide any of them, and the HUD with a unit's panel open.
#pragma once

#include "game/camera/camera_rts.h"
#include "support/board_game.h"

inline std::string LargestMap() { return TestContent().assets.Read("Maps/Immersive Battle").value(); }

enum class Spread { OverTheBoard, AllInView };

// From the scenario set-up, with LargestMap first in its list.
inline void StartCrowdedGame(Playtest& game, Spread spread) {
    constexpr int kUnits = 200;
    GameManager& manager = *game.CurrentScene().FindWithTag("manager")->Get<GameManager>();
    MapGenerator& generator = manager.generator;
    manager.settings.hasFogOfwar = false;
    for (const char* control : {"PressLoadFile:0", "ButtonStartGame"}) {
        game.WaitFor(control);
        game.Press(control);
    }
    game.Wait(4);
    manager.camera.targetZoom = CameraRTS::maxZoom;
    manager.camera.JumpTo({});
    game.Wait(3);

    PointList places = generator.grid.Points();
    const Rect view = game.CurrentScene().camera.View();
    const auto isInView = [&](HexPoint point) { return view.Contains(generator.map[point]); };
    if (spread == Spread::AllInView) std::erase_if(places, std::not_fn(isInView));
    generator.dice.Shuffle(places);
    std::iter_swap(places.begin(), std::ranges::find(places, HexPoint{}));
    for (int i = 0; std::ssize(generator.listOfUnitsCharacters) < kUnits; ++i) {
        generator.unitPool.SpawnUnitReadyAlternate(kRecruitOrder[i % kRecruitOrder.size()], places.at(i),
                                                   i % kMaxPlayers + 1, i % 6);
    }
    generator.selection.SetClickAction({});
    game.Wait(1);
}
