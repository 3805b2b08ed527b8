// The screen and the application as scenes see them. Scenes write their wishes here and the window, when there is
// one, applies them once a frame; so nothing above needs a window to run.
#pragma once

#include <optional>

#include "platform/geometry.h"

enum class SystemLanguage {
    Other,
    English,
    Spanish,
    Portuguese,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Japanese
};

struct Display {
    // Written by the window.
    Vec2 size{1920, 1080};  // pixels
    SystemLanguage systemLanguage = SystemLanguage::English;

    // Written by scenes.
    bool fullScreen = false;
    int vSyncCount = 0;
    int targetFrameRate = 60;
    bool runInBackground = true;
    bool neverSleep = false;
    bool cursorVisible = true;
    std::optional<Rect> textInput;  // the field being typed into, in pixels; brings up the on-screen keyboard
    bool quitRequested = false;
};
