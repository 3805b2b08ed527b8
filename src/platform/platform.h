// What a scene may use of the world outside it. Everything is handed in, so a seed and a list of inputs replay a
// game exactly, with or without a window and a sound device.
#pragma once

#include <optional>
#include <string>

#include "platform/audio/audio_device.h"
#include "platform/content.h"
#include "platform/dice.h"
#include "platform/display.h"
#include "platform/input/input.h"
#include "platform/store/data_folder.h"

struct Platform {
    Platform(Content& content, DataFolder& data, AudioDevice& audio, std::uint64_t seed)
        : content(content), data(data), audio(audio), dice(seed), cosmeticDice(~seed) {}

    // The scene is replaced once the current frame is over.
    void LoadSceneAsync(std::string name) { sceneToLoad = std::move(name); }

    // The first request of a run fixes how many tweens scenes make room for.
    void InitTweens(size_t capacity) {
        if (tweenCapacity == 0) tweenCapacity = capacity;
    }

    Content& content;
    DataFolder& data;
    AudioDevice& audio;
    Display display;
    Input input;
    Dice dice;
    Dice cosmeticDice;  // for what is only seen or heard, so that new art never changes a recorded game

    std::optional<std::string> sceneToLoad;
    size_t tweenCapacity = 0;
};
