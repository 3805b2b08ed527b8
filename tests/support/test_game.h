// The whole game under the playtest driver, on a data folder in memory:
//
//     TestGame game({.scene = "MainMenu"});
//     game.Press("PressOptions");
//     TestGame nextRun({.scene = "MainMenu"}, game.data);  // starts from a copy of what the first one saved
#pragma once

#include "playtest/playtest.h"
#include "support/test_platform.h"

// A base of its own, so that the devices are there before the game starts.
struct TestDevices {
    MemoryFolder data;
    RecordingAudio audio;
};

struct TestGame : TestDevices, Playtest {
    explicit TestGame(const PlaytestOptions& options = {}, MemoryFolder folder = {})
        : TestDevices{std::move(folder)}, Playtest(TestContent(), data, audio, options) {}
};
