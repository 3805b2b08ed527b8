/*
 * Stands in for the player and for the clock: it feeds input events to the platform and steps the
 * application itself. Game time passes only in RunFrames, and Send joins one event to one frame.
 * The methods that take a name find their target's place on the screen first and then act there
 * with the same events. Any frame may change the scene, so it is asked for anew each time.
 */
#include "playtest/playtest.h"

#include <algorithm>
#include <chrono>

#include "platform/render/offscreen.h"
#include "playtest/targets.h"
#include "scenes.h"

namespace {

using Event = InputEvent::Type;

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

}  // namespace

Playtest::Playtest(Content& content, DataFolder& data, AudioDevice& audio, const PlaytestOptions& options)
    : platform(content, data, audio, options.seed) {
    // The size and language are set before the first frame, so the first scene is already built
    // with them.
    platform.display.size = options.size;
    platform.display.systemLanguage = options.systemLanguage;
    options.registerScenes ? options.registerScenes(application_) : RegisterScenes(application_);
    if (!options.scene.empty()) platform.LoadSceneAsync(options.scene);
    // LoadSceneAsync only asks for the scene, and this frame brings it. If there is still none
    // afterwards, the name was unknown.
    RunFrames(1);
    if (!application_.CurrentScene()) throw PlaytestError("there is no scene named " + Quoted(options.scene));
}

// Defined here because Offscreen is only declared in the header, and unique_ptr needs the whole
// type to destroy it.
Playtest::~Playtest() = default;

void Playtest::Press(std::string_view nameOrText) {
    Hover(nameOrText);
    // Hover may have followed a moving target, so the press goes where the pointer ended.
    const Vec2 at = platform.input.PointerPosition();
    Send({Event::MouseDown, at});
    ReleaseMouse(at);
}

// What is still opening or gliding would slip away between the press and the release. A panel that scales open from
// nothing gives its controls no size at first: they get a second to grow one.
void Playtest::Hover(std::string_view nameOrText) {
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        const std::optional<Target> target = FindTarget(CurrentScene(), nameOrText);
        // A target that is missing ends the wait at once, and Locate below then throws the reason.
        if (!target || !target->opening) break;
        RunFrames(1);
    }
    Vec2 at = Locate(nameOrText);
    // Each round moves the pointer, which takes a frame, and looks again. A target seen at 300,
    // 340 and then 340.4 gets the pointer at 300, then at 340, where the step is under a pixel and
    // the loop ends. After 60 rounds it gives up without an error.
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        MoveMouse(at);
        const Vec2 aimed = std::exchange(at, Locate(nameOrText));
        if (Length(at - aimed) < 1) return;
    }
}

Vec2 Playtest::Locate(std::string_view nameOrText) {
    const std::optional<Target> target = FindTarget(CurrentScene(), nameOrText);
    if (!target) throw PlaytestError("nothing shown is called " + Quoted(nameOrText));
    if (!target->obstruction.empty())
        throw PlaytestError("cannot reach " + Quoted(nameOrText) + ": " + target->obstruction);
    return target->middle;
}

Vec2 Playtest::LocateCell(int x, int y) {
    const std::optional<Vec2> middle = CentreCameraOnCell(CurrentScene(), x, y);
    if (!middle) throw PlaytestError("there is no cell " + std::to_string(x) + " " + std::to_string(y));
    RunFrames(1);  // the camera may yet be held back by its bounds
    // Worked out only now, from where the camera really stopped, so near the map's edge the point
    // need not be the middle of the screen.
    return CurrentScene().camera.WorldToScreen(*middle);
}

void Playtest::Type(std::string_view text) {
    if (!Canvas().events.IsTyping()) throw PlaytestError("no input field has the focus");
    const auto* field = Canvas().events.Focused();
    const std::vector<ui::ShownElement> shown = Ui();
    const auto entry = std::ranges::find(shown, field, &ui::ShownElement::element);
    // Backspace erases what stands before the caret, so the caret goes to the end first.
    PressKey(Key::End);
    // Counts bytes, which are never fewer than the letters, so text beyond ASCII gets enough
    // strokes too. They are fed without frames between them and are all taken in the one frame of
    // the release below.
    for (size_t i = 0; entry != shown.end() && i < entry->text.size(); ++i) {
        platform.input.Feed({.type = Event::KeyDown, .key = Key::Backspace});
    }
    Send({.type = Event::KeyUp, .key = Key::Backspace});
    Send({.type = Event::Text, .text = std::string(text)});
}

Playtest::Timing Playtest::Wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds are 30, while 0.008 seconds are none and give a timing
    // of zeros.
    Timing timing{static_cast<int>(std::lround(seconds * kFramesPerSecond))};
    for (int frame = 0; frame < timing.frames; ++frame) {
        // The game always moves on by a sixtieth of a second, whatever the frame costs. The steady
        // clock measures that real cost.
        const auto start = std::chrono::steady_clock::now();
        RunFrames(1);
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        timing.totalMs += taken.count();
        timing.worstMs = std::max(timing.worstMs, taken.count());
    }
    return timing;
}

void Playtest::RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) application_.Step(1.f / kFramesPerSecond);
}

void Playtest::WaitUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is tested before each frame, so one that already holds costs no time. With 60
    // seconds it is tested once more after the 3600th frame before the wait fails.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= mostSeconds * kFramesPerSecond) throw PlaytestError("waited in vain in " + CurrentScene().name);
        RunFrames(1);
    }
}

void Playtest::WaitFor(std::string_view nameOrText, double mostSeconds) {
    for (int frame = 0; frame < mostSeconds * kFramesPerSecond; ++frame) {
        const std::optional<Target> target = FindTarget(CurrentScene(), nameOrText);
        // Being shown is not enough: a target that is covered or off the screen is waited for as
        // well.
        if (target && target->obstruction.empty()) return;
        RunFrames(1);
    }
    // A target that came within reach in the very last frame passes here, and the wait succeeds.
    Locate(nameOrText);  // throws, with the reason
}

void Playtest::WaitForScene(std::string_view name, double mostSeconds) {
    WaitUntil([&] { return CurrentScene().name == name; }, mostSeconds);
}

void Playtest::Shot(const std::string& pngPath) {
    // Kept for later shots, so a session that takes none never sets up the drawing.
    if (!screen_) screen_ = std::make_unique<Offscreen>(platform.content);
    screen_->Draw(CurrentScene());
    if (!screen_->Read().SavePng(pngPath)) throw PlaytestError("cannot write " + pngPath);
}

std::vector<ui::ShownElement> Playtest::Ui() { return ui::ListShown(Canvas()); }

bool Playtest::Shows(std::string_view nameOrText) {
    // Obstruction is not asked about, so something covered still counts as shown.
    return ui::FindShown(Canvas(), nameOrText) || FindTarget(CurrentScene(), nameOrText);
}

std::string Playtest::TextOf(std::string_view name) {
    for (ui::ShownElement& shown : Ui()) {
        if (shown.name == name) return std::move(shown.text);
    }
    throw PlaytestError("no shown control or text is called " + Quoted(name));
}

Playtest::GameState Playtest::State() { return {CurrentScene().name, ReadBoardState(CurrentScene())}; }

ui::Canvas& Playtest::Canvas() {
    ui::Canvas* canvas = ui::Canvas::Find(CurrentScene());
    if (!canvas) throw PlaytestError(CurrentScene().name + " has no interface");
    return *canvas;
}

void Playtest::Send(InputEvent event) {
    platform.input.Feed(std::move(event));
    RunFrames(1);
}

// With no frames between, the loop in Drag does not run, and so the division by their number is
// never reached.
void Playtest::Click(Vec2 at) { Drag(at, at, 0); }

void Playtest::Drag(Vec2 from, Vec2 to, int frames) {
    MoveMouse(from);
    Send({Event::MouseDown, from});
    // The last step has a share of exactly 1, so the pointer reaches the goal before the release.
    // From 0 to 100 in 10 frames it stops at 10, 20 and so on.
    for (int frame = 1; frame <= frames; ++frame) MoveMouse(Lerp(from, to, static_cast<float>(frame) / frames));
    ReleaseMouse(to);
}

void Playtest::ReleaseMouse(Vec2 at) {
    Send({Event::MouseUp, at});
    RunFrames(1);  // a scene that the release asked for comes now
}

void Playtest::PressKey(Key key, int frames) {
    platform.input.Feed({.type = Event::KeyDown, .key = key});
    // The key stays down for this many frames, and the release takes one more.
    RunFrames(frames);
    Send({.type = Event::KeyUp, .key = key});
}

void Playtest::Swipe(Vec2 from, Vec2 to, int frames) {
    Send({Event::FingerDown, from});
    for (int frame = 1; frame <= frames; ++frame)
        Send({Event::FingerMove, Lerp(from, to, static_cast<float>(frame) / frames)});
    Send({Event::FingerUp, to});
    RunFrames(1);
}

void Playtest::Pinch(Vec2 centre, float fromSpread, float toSpread, int frames) {
    // The first finger's event is fed without a frame, so both fingers arrive in the same one. A
    // spread of 200 puts them 100 to either side of the centre.
    const auto bothFingers = [&](Event type, float spread) {
        platform.input.Feed({type, centre - Vec2{spread / 2, 0}, 0});
        Send({type, centre + Vec2{spread / 2, 0}, 1});
    };
    bothFingers(Event::FingerDown, fromSpread);
    for (int frame = 1; frame <= frames; ++frame) {
        bothFingers(Event::FingerMove, Lerp(fromSpread, toSpread, static_cast<float>(frame) / frames));
    }
    bothFingers(Event::FingerUp, toSpread);
    RunFrames(1);
}
