// For the platform's own sources only: what SDL reports, in the game's terms.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/display.h"
#include "platform/input/input.h"

// Nothing for an event that is not input. The window's size in points differs from that in pixels on a dense screen.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vec2 points, Vec2 pixels);

SystemLanguage ToSystemLanguage(const SDL_Locale& locale);
