/*
 * Sets up the window, sound and platform, has the caller register its scenes, and runs frames
 * until a quit is requested. A frame reads events, steps the application by the time passed, draws
 * the current scene unless the window is hidden, applies display changes and sleeps until the next
 * frame is due. While paused, the loop does no more than wait and read events.
 */
#include "platform/window/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "platform/application.h"
#include "platform/audio/mixer_audio.h"
#include "platform/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/store/disk_folder.h"
#include "platform/store/locations.h"
#include "platform/window/window.h"

namespace {

using Clock = std::chrono::steady_clock;

// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestFrame = 0.1f;

class FrameClock {
public:
    float Tick() {
        const Clock::time_point previous = std::exchange(frameStart_, Clock::now());
        return std::min(std::chrono::duration<float>(frameStart_ - previous).count(), kLongestFrame);
    }

    // Counted from when the last frame was due, so that oversleeping does not add up.
    void SleepUntilNextFrame(int framesPerSecond) {
        // At 50 frames a second, a frame due at 120 ms that wakes at 123 is followed by one due at
        // 140, not 143. If that moment has already passed, the count restarts from now, so a slow
        // frame is not followed by a burst of short ones.
        due_ = std::max(due_ + std::chrono::nanoseconds(1'000'000'000 / framesPerSecond), Clock::now());
        std::this_thread::sleep_until(due_);
    }

private:
    Clock::time_point frameStart_ = Clock::now();
    Clock::time_point due_ = frameStart_;
};

// Vertical sync sets the pace where it works. Where a driver ignores it, a cap just above keeps the loop from spinning.
int FrameCap(const Display& display, const Window& window) {
    // ApplyDisplay sets a swap interval of 1 for any positive count, so from 2 up this cap does
    // the slowing: 60 Hz with a count of 2 gives 32.
    if (display.vSyncCount > 0) return window.RefreshRate() / display.vSyncCount + 2;
    return display.targetFrameRate > 0 ? display.targetFrameRate : 1000;
}

void RunFrames(Application& application, Window& window) {
    const Display& display = application.platform.display;
    Renderer renderer(application.platform.content);
    DrawList list;
    FrameClock clock;
    std::string sceneName;
    // Events are read in the loop's header so that the continue below reads them too; otherwise a
    // paused loop would never learn that it may go on.
    for (window.ReadEvents(); !display.quitRequested; window.ReadEvents()) {
        if (window.IsPaused()) {
            // Given no event to fill, SDL leaves the one that ends the wait in the queue for
            // ReadEvents.
            SDL_WaitEventTimeout(nullptr, 250);
            continue;
        }
        application.Step(clock.Tick());
        if (const Scene* scene = application.CurrentScene(); scene && !window.IsHidden()) {
            scene->Draw(list);
            renderer.Draw(list);
            window.Present();
            if (scene->name != sceneName) Log("Showing " + (sceneName = scene->name));
        }
        window.ApplyDisplay();
        clock.SleepUntilNextFrame(FrameCap(display, window));
    }
}

void SetHints(const GameIdentity& game) {
    SDL_SetHint(SDL_HINT_APP_NAME, game.title.c_str());
    // With both translations off, a touch does not arrive a second time as a mouse event, nor a
    // click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

}  // namespace

int RunInWindow(const GameIdentity& game, const std::function<void(Application&)>& registerScenes) {
    const std::optional<std::string> assetsFolder = FindAssetsFolder(game.name);
    if (!assetsFolder) return EXIT_FAILURE;
    const std::optional<std::string> dataFolder = FindDataFolder(game.name);

    // Must come before the window, since SDL reads some hints when video starts or a window is
    // created.
    SetHints(game);
    GlWindow glWindow(game.title.c_str(), {1280, 720}, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!glWindow.Failure().empty()) {
        LogError(glWindow.Failure());
        return EXIT_FAILURE;
    }

    // Later objects here refer to earlier ones and are destroyed in reverse, so the GL context
    // outlives them.
    Content content(*assetsFolder);
    DiskFolder data(dataFolder.value_or(""));
    const std::unique_ptr<AudioDevice> audio = OpenAudioDevice(content.assets);
    Platform platform(content, data, *audio, std::random_device()());
    Window window(glWindow, platform, content.assets.FullPath("sprites/" + game.iconSprite + ".png"));
    Application application(platform);
    registerScenes(application);
    RunFrames(application, window);
    return EXIT_SUCCESS;
}
