// For the platform's own sources only: an SDL window with a current OpenGL ES 2 context.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/render/page_packer.h"

class GlWindow {
public:
    GlWindow(const char* title, PixelSize size, Uint32 flags);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    // Why there is no window, in words for the player; empty when there is one.
    const std::string& Failure() const { return failure_; }

    SDL_Window* Handle() const { return window_; }
    void MakeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }

private:
    bool hasVideo_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string failure_;
};
