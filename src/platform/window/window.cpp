/*
 * Stands between SDL's window and the game, with the platform's Display as shared state.
 * ReadEvents writes the measured size and quit requests into it, tracks suspension and focus, and
 * feeds the input. ApplyDisplay goes the other way: it compares Display with applied_, the copy
 * from the last call, and passes the settings that changed on to SDL.
 */
#include "platform/window/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "platform/sdl_owner.h"
#include "platform/window/sdl_events.h"

namespace {

// A touchpad's fingers are not on the screen; it moves the mouse.
bool IsFromTouchpad(const SDL_Event& event) {
    const bool isFinger = event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP;
    // SDL's enum puts the two indirect kinds after DIRECT and the invalid one before it, so a
    // finger from an unknown device still counts as a touch on the screen.
    return isFinger && SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT;
}

}  // namespace

Window::Window(GlWindow& window, Platform& platform, const std::string& iconPath)
    : window_(window.Handle()), display_(platform.display), input_(platform.input) {
    SDL_SetWindowMinimumSize(window_, 640, 360);
    if (const SdlOwner<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(iconPath.c_str())})
        SDL_SetWindowIcon(window_, icon.get());

    const SdlOwner<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    display_.systemLanguage = locales ? ToSystemLanguage(*locales) : SystemLanguage::Other;
    Measure();

    // SDL starts otherwise than a fresh Display says.
    SDL_GL_SetSwapInterval(applied_.vSyncCount);
    SDL_EnableScreenSaver();
    SDL_StopTextInput();
}

void Window::ReadEvents() {
    // Pumping first lets SDL take in a waiting resize, so Measure sees the new size before
    // positions are converted with it.
    SDL_PumpEvents();
    Measure();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) display_.quitRequested = true;
        if (event.type == SDL_APP_WILLENTERBACKGROUND) suspended_ = true;
        if (event.type == SDL_APP_DIDENTERFOREGROUND) suspended_ = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) lostFocus_ = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) lostFocus_ = false;
        if (IsFromTouchpad(event)) continue;
        if (auto input = ToInputEvent(event, points_, display_.size)) input_.Feed(std::move(*input));
    }
}

void Window::Measure() {
    const auto measure = [&](auto getSize) {
        int width = 0, height = 0;
        getSize(window_, &width, &height);
        // At least 1, because ToInputEvent divides by points_ and ApplyTextInput by the height in
        // pixels.
        return Vec2{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    };
    points_ = measure(SDL_GetWindowSize);
    display_.size = measure(SDL_GL_GetDrawableSize);
}

void Window::ApplyDisplay() {
    if (display_.fullScreen != applied_.fullScreen) ApplyFullScreen();
    if (display_.vSyncCount != applied_.vSyncCount) SDL_GL_SetSwapInterval(display_.vSyncCount > 0 ? 1 : 0);
    if (display_.neverSleep != applied_.neverSleep)
        display_.neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (display_.cursorVisible != applied_.cursorVisible) SDL_ShowCursor(display_.cursorVisible);
    if (display_.textInput != applied_.textInput) ApplyTextInput();
    // Must stay last: the steps above, ApplyTextInput included, still need the former state.
    applied_ = display_;
}

// SDL asks the window manager and takes the answer for granted. Where there is none, the window would keep its size
// while SDL reported the screen's; so a bare window is also moved by hand. One with a title bar is left to its manager,
// which would put it back a bar's height lower each time.
void Window::ApplyFullScreen() {
    const auto moveTo = [&](const SDL_Rect& bounds) {
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    };
    if (!display_.fullScreen) {
        SDL_SetWindowFullscreen(window_, 0);
        // Set only if the window was moved by hand on the way in; the exchange clears it, so old
        // bounds are not used again.
        if (const std::optional<SDL_Rect> bounds = std::exchange(windowed_, std::nullopt)) moveTo(*bounds);
        return;
    }
    int titleBar = 0;
    SDL_GetWindowBordersSize(window_, &titleBar, nullptr, nullptr, nullptr);
    if (SDL_Rect screen; titleBar == 0 && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) == 0) {
        // The bounds must be noted before moveTo, or the way back would lead to the screen's size.
        SDL_Rect& bounds = windowed_.emplace();
        SDL_GetWindowPosition(window_, &bounds.x, &bounds.y);
        SDL_GetWindowSize(window_, &bounds.w, &bounds.h);
        moveTo(screen);
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::ApplyTextInput() {
    if (!display_.textInput) return SDL_StopTextInput();
    const Rect& field = *display_.textInput;
    // Both axes use the vertical ratio. With 720 points for 1440 pixels, a field whose top is at y
    // 1400 starts (1440 - 1400) / 2 = 20 points below the window's top.
    const auto inPoints = [&](float pixels) { return static_cast<int>(pixels * points_.y / display_.size.y); };
    const SDL_Rect rect{inPoints(field.min.x), inPoints(display_.size.y - field.max.y), inPoints(field.Size().x),
                        inPoints(field.Size().y)};
    SDL_SetTextInputRect(&rect);
    // When the field merely moves, input is already on and just the rectangle is updated.
    if (!applied_.textInput) SDL_StartTextInput();
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
    // SDL reports 0 for an unknown rate, and mode stays zeroed if the query fails; 60 then stands
    // in.
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}
