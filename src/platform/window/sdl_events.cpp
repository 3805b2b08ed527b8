/*
 * Translates SDL's events and locale into the game's own types and keeps no state. Positions of
 * mouse and fingers both come out in pixels with y counted up from the bottom, while SDL counts
 * down from the top. An event that maps to no input gives nullopt.
 */
#include "platform/window/sdl_events.h"

#include <string_view>

namespace {

using Type = InputEvent::Type;

// By where the key lies, so that WASD is a cross on every layout.
Key ToKey(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        // A key not listed still produces KeyDown and KeyUp events, with Count as its key.
        default: return Key::Count;
    }
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vec2 points, Vec2 pixels) {
    const auto mouse = [&](Type type, int x, int y) {
        // SDL gives whole points, and the half aims at the middle of one. In a window of 800 by
        // 600 points and 1600 by 1200 pixels, the mouse at (400, 150) becomes (801, 899).
        return InputEvent{type, Vec2{(x + 0.5f) / points.x, 1 - (y + 0.5f) / points.y} * pixels};
    };
    const auto finger = [&](Type type) {
        // Finger positions are already fractions of the window, so the size in points is not
        // needed. The id tells fingers apart.
        return InputEvent{type, Vec2{event.tfinger.x, 1 - event.tfinger.y} * pixels, event.tfinger.fingerId};
    };

    switch (event.type) {
        case SDL_MOUSEMOTION: return mouse(Type::MouseMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.type == SDL_MOUSEBUTTONUP ? Type::MouseUp : Type::MouseDown, event.button.x,
                         event.button.y);
        case SDL_MOUSEWHEEL: return InputEvent{.type = Type::Wheel, .wheel = event.wheel.preciseY};
        case SDL_FINGERDOWN: return finger(Type::FingerDown);
        case SDL_FINGERMOTION: return finger(Type::FingerMove);
        case SDL_FINGERUP: return finger(Type::FingerUp);
        // The repeat flag is not looked at, so a key held down gives further KeyDown events.
        case SDL_KEYDOWN: return InputEvent{.type = Type::KeyDown, .key = ToKey(event.key.keysym.scancode)};
        case SDL_KEYUP: return InputEvent{.type = Type::KeyUp, .key = ToKey(event.key.keysym.scancode)};
        case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
        // Text still being composed in an input method, which a later event may replace; Text
        // above is final input.
        case SDL_TEXTEDITING: return InputEvent{.type = Type::Composition, .text = event.edit.text};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) return InputEvent{Type::MouseLeave};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{Type::FocusLost};
            return std::nullopt;
        default: return std::nullopt;
    }
}

SystemLanguage ToSystemLanguage(const SDL_Locale& locale) {
    // SDL leaves the country null when it is unknown, and a string_view must not be built from
    // null.
    const std::string_view language = locale.language ? locale.language : "";
    const std::string_view country = locale.country ? locale.country : "";
    if (language == "en") return SystemLanguage::English;
    if (language == "es") return SystemLanguage::Spanish;
    if (language == "pt") return SystemLanguage::Portuguese;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language != "zh") return SystemLanguage::Other;
    // For Chinese the country decides the script. Without a country listed here, it stays the
    // general Chinese.
    if (country == "CN" || country == "SG") return SystemLanguage::ChineseSimplified;
    if (country == "TW" || country == "HK" || country == "MO") return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Chinese;
}
