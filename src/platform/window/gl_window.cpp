#include "platform/window/gl_window.h"

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps tables for as long as it is loaded. Were it unloaded, the leak check would take them for leaks.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace {

// Where there is no display SDL falls back on drivers that show nothing. Those count only when they were asked for.
bool ShowsNothingUnasked() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked);
}

}  // namespace

GlWindow::GlWindow(const char* title, PixelSize size, Uint32 flags) {
    hasVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!hasVideo_ || ShowsNothingUnasked()) {
        failure_ = "There is no display to open a window on.";
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               flags | SDL_WINDOW_OPENGL);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) failure_ = std::string("OpenGL ES 2 is not available: ") + SDL_GetError();
}

GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (hasVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
