// What a frame of the real board scene costs, and how much memory the whole game holds.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "crowded_board.h"
#include "frontend/built_in_maps.h"
#include "platform/audio/mixer_audio.h"
#include "platform/render/draw_list.h"
#include "platform/render/offscreen.h"

namespace {

constexpr double kMegabyte = 1 << 20;

struct CrowdedGame : BoardGame {
    explicit CrowdedGame(Spread spread) : BoardGame({.scene = "Gameplay"}, ScenarioFolder(LargestMap())) {
        StartCrowdedGame(*this, spread);
        screen.Draw(CurrentScene());
    }

    Offscreen screen{TestContent()};
};

// To stay within 3 ms and 50 draw calls, in the player's turn (0) and while the CPU players fight (1).
void LogicAndDrawPreparation(benchmark::State& state) {
    CrowdedGame game(Spread::AllInView);
    if (state.range(0) == 1) game.Press("ButtonEndTurn");
    DrawList list;
    size_t mostDrawCalls = 0;
    for (auto _ : state) {
        game.RunFrames(1);
        game.CurrentScene().Draw(list);
        game.screen.Prepare(list);
        mostDrawCalls = std::max(mostDrawCalls, game.screen.Stats().drawCalls);
    }
    state.counters["mostDrawCalls"] = static_cast<double>(mostDrawCalls);
    state.counters["quads"] = static_cast<double>(game.screen.Stats().quads);
}
BENCHMARK(LogicAndDrawPreparation)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMillisecond);

// The quickest that a piece of work has been done, which is what it costs when nothing else wants the machine.
struct BestTime {
    void Of(const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        ms = std::min(ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    double ms = std::numeric_limits<double>::max();
};

// On a software rasteriser, to stay within five times one blended texture over the whole screen.
void WholeFrame(benchmark::State& state, Spread spread) {
    CrowdedGame game(spread);
    DrawList oneLayer;
    oneLayer.Begin(Camera(game.platform.display));
    oneLayer.AddStretched({}, *TestContent().sprites.Get("pictures/campaign"), {}, oneLayer.View(), {});
    BestTime frame, layer;
    for (auto _ : state) {
        frame.Of([&] {
            game.RunFrames(1);
            game.screen.Draw(game.CurrentScene());
        });
        layer.Of([&] { game.screen.Draw(oneLayer); });
    }
    state.counters["frameMs"] = frame.ms;
    state.counters["layerMs"] = layer.ms;
    state.counters["layers"] = frame.ms / layer.ms;
}
BENCHMARK_CAPTURE(WholeFrame, OverTheBoard, Spread::OverTheBoard)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeFrame, AllInView, Spread::AllInView)->Iterations(100)->Unit(benchmark::kMillisecond);

// From the main menu's request to the board scene's first frame on the screen, the fades aside, in each mode: the map
// editor (0), the scenario list (1) and the campaign (2). To stay within 500 ms, the first opening too, when the board
// scene's pictures are drawn for the first time.
void OpenBoardScene(benchmark::State& state) {
    MemoryFolder data;
    SettingsFile(data).Save("typeOfGame", static_cast<int>(state.range(0)));
    RecordingAudio audio;
    Playtest game(TestContent(), data, audio, {.scene = "MainMenu"});
    LoadScenarioMaps(game.platform);
    LoadMissionMaps(game.platform);
    Offscreen screen(TestContent());
    screen.Draw(game.CurrentScene());
    BestTime opening;
    double firstMs = 0;
    for (auto _ : state) {
        opening.Of([&] {
            game.platform.LoadSceneAsync("Gameplay");
            game.RunFrames(1);
            screen.Draw(game.CurrentScene());
        });
        if (firstMs == 0) firstMs = opening.ms;
        game.platform.LoadSceneAsync("MainMenu");
        game.RunFrames(1);
    }
    state.counters["firstMs"] = firstMs;
    state.counters["bestMs"] = opening.ms;
}
BENCHMARK(OpenBoardScene)->DenseRange(0, 2)->Iterations(10)->Unit(benchmark::kMillisecond);

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(getpagesize()) / kMegabyte;
}

// With the real mixer and renderer: ten crowded games, then the menu and every briefing of a campaign.
// To stay within 180 MB above an empty window and 140 MB of textures, and to end no higher than after the first games.
// What earlier benchmarks have paged in counts as part of the empty window, so run this one alone.
void MemoryOverTenGames(benchmark::State& state) {
    constexpr int kGames = 10;
    constexpr int kSecondsOfBattle = 20;
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const Display display;
    DrawList nothing;
    nothing.Begin(Camera(display));
    MemoryFolder data = ScenarioFolder(LargestMap());
    SettingsFile(data).Save("missionsCompleted", "3;4;5;6;7;8;9;10");
    const double beforeContent = ResidentMegabytes();
    Content content(HEXBROOD_ASSETS);
    const double ofContent = ResidentMegabytes() - beforeContent;
    Offscreen screen(content);
    screen.Draw(nothing);
    malloc_trim(0);
    const double emptyWindow = ResidentMegabytes() - ofContent;

    const std::unique_ptr<AudioDevice> audio = OpenAudioDevice(content.assets);
    Playtest game(content, data, *audio, {.scene = "Gameplay"});
    double mostResident = 0, mostTextures = 0;
    const auto show = [&](double seconds) {
        DrawList list;
        for (int frame = 0; frame < seconds * Playtest::kFramesPerSecond; ++frame) {
            game.RunFrames(1);
            game.CurrentScene().Draw(list);
            frame % 300 == 0 ? screen.Draw(list) : screen.Prepare(list);
            mostTextures = std::max(mostTextures, static_cast<double>(screen.Stats().textureBytes) / kMegabyte);
        }
        mostResident = std::max(mostResident, ResidentMegabytes() - emptyWindow);
    };
    const auto use = [&](const std::string& control, double seconds) {
        game.WaitFor(control);
        game.Press(control);
        show(seconds);
    };

    for (auto _ : state) {
        for (int number = 1; number <= kGames; ++number) {
            show(1);
            StartCrowdedGame(game, Spread::AllInView);
            use("ButtonEndTurn", kSecondsOfBattle);
            if (number == 2) state.counters["secondGameMB"] = ResidentMegabytes() - emptyWindow;
            if (number == kGames) state.counters["tenthGameMB"] = ResidentMegabytes() - emptyWindow;
            game.platform.LoadSceneAsync("Gameplay");
        }
        game.platform.LoadSceneAsync("MainMenu");
        show(1);
        while (game.Shows("PressContinueIntroPanel")) use("PressContinueIntroPanel", 1);
        use("PressCampaign", 1);
        SettingsFile(data).Save("typeOfGame", static_cast<int>(GameMode::Campaign));
        game.platform.LoadSceneAsync("Gameplay");
        show(1);
        for (int id = 3; id <= 11; ++id) use("PressLoadFileFromCampaignSelection:" + std::to_string(id), 0.1);
    }
    state.counters["mostResidentMB"] = mostResident;
    state.counters["mostTexturesMB"] = mostTextures;
}
BENCHMARK(MemoryOverTenGames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
