// For the platform's own sources only: the game's window. It feeds the input, and keeps itself and the Display in step.
#pragma once

#include "platform/platform.h"
#include "platform/window/gl_window.h"

class Window {
public:
    Window(GlWindow& window, Platform& platform, const std::string& iconPath);

    void ReadEvents();
    void ApplyDisplay();
    void Present() const { SDL_GL_SwapWindow(window_); }

    bool IsHidden() const { return suspended_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED); }
    bool IsPaused() const { return suspended_ || (!display_.runInBackground && (lostFocus_ || IsHidden())); }
    int RefreshRate() const;

private:
    void Measure();
    void ApplyFullScreen();
    void ApplyTextInput();

    SDL_Window* window_;
    Display& display_;
    Input& input_;
    Display applied_;
    Vec2 points_;
    std::optional<SDL_Rect> windowed_;  // to go back to from full screen, if we moved it ourselves
    bool lostFocus_ = false;            // not "has no focus": without a window manager a window never gets any
    bool suspended_ = false;            // a phone has put the game away
};
