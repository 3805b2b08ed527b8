// Plays the real scenes on a virtual clock of 60 frames a second, with no display, and only by pointer and key events.
// What cannot be done as asked throws a PlaytestError that says why. Positions are pixels from the bottom left.
#pragma once

#include <stdexcept>

#include "platform/application.h"
#include "platform/platform.h"
#include "platform/ui/inspect.h"
#include "playtest/board_probe.h"

class Offscreen;

struct PlaytestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
    std::string scene;  // the start-up scene when empty
    std::uint64_t seed = 1;
    Vec2 size{1920, 1080};
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::function<void(Application&)> registerScenes;  // in place of the game's
};

class Playtest {
public:
    static constexpr int kFramesPerSecond = 60;

    // Runs the first frame.
    Playtest(Content& content, DataFolder& data, AudioDevice& audio, const PlaytestOptions& options = {});
    ~Playtest();

    // The shown element or shape of that name or, failing that, with that text. It is scrolled into view first, and
    // followed until it is at rest.
    void Press(std::string_view nameOrText);
    void Hover(std::string_view nameOrText);
    Vec2 Locate(std::string_view nameOrText);

    void Cell(int x, int y) { Click(LocateCell(x, y)); }
    Vec2 LocateCell(int x, int y);  // centres the camera on it

    void Type(std::string_view text);  // replaces the text of the focused field

    struct Timing {
        int frames = 0;
        double totalMs = 0, worstMs = 0;  // in real time
    };
    Timing Wait(double seconds);
    void RunFrames(int frames);
    void WaitUntil(const std::function<bool()>& condition, double mostSeconds = 60);
    void WaitFor(std::string_view nameOrText, double mostSeconds = 60);  // until it can be pressed
    void WaitForScene(std::string_view name, double mostSeconds = 60);

    void Shot(const std::string& pngPath);
    std::vector<ui::ShownElement> Ui();
    bool Shows(std::string_view nameOrText);
    std::string TextOf(std::string_view name);

    struct GameState {
        std::string scene;
        std::optional<BoardState> board;
    };
    GameState State();

    // The hands themselves. Each runs the frames that its events take.
    void Send(InputEvent event);
    void MoveMouse(Vec2 to) { Send({InputEvent::Type::MouseMove, to}); }
    void Click(Vec2 at);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void Wheel(float notches) { Send({.type = InputEvent::Type::Wheel, .wheel = notches}); }
    void PressKey(Key key, int frames = 1);
    void Tap(Vec2 at) { Swipe(at, at, 1); }
    void Swipe(Vec2 from, Vec2 to, int frames = 10);
    void Pinch(Vec2 centre, float fromSpread, float toSpread, int frames = 10);

    Scene& CurrentScene() { return *application_.CurrentScene(); }
    ui::Canvas& Canvas();

    Platform platform;

private:
    void ReleaseMouse(Vec2 at);

    Application application_{platform};
    std::unique_ptr<Offscreen> screen_;  // made for the first shot
};
