// What the player waits for: the first picture of the game, and the board scene after the menu.
#include <benchmark/benchmark.h>

#include "crowded_board.h"
#include "platform/render/offscreen.h"

namespace {

// By a renderer that has packed no texture yet, as in a new process. To stay well within 0.5 s from the start of the
// process, of which the window and the GL's own start take about 0.1 s.
void FirstFrameOfTheGame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Offscreen screen(TestContent());
        state.ResumeTiming();
        TestGame game;
        screen.Draw(game.CurrentScene());
    }
}
BENCHMARK(FirstFrameOfTheGame)->Iterations(5)->Unit(benchmark::kMillisecond);

// The board scene's first frame, where the scenarios are picked, and then the largest map on the board, by a renderer
// that has drawn the menu: within 0.5 s each, the fades aside.
void OpenTheBoardScene(benchmark::State& state) {
    const MemoryFolder folder = ScenarioFolder(LargestMap());
    for (auto _ : state) {
        state.PauseTiming();
        Offscreen screen(TestContent());
        screen.Draw(TestGame({.scene = "MainMenu"}, folder).CurrentScene());
        state.ResumeTiming();
        BoardGame game({.scene = "Gameplay"}, folder);
        screen.Draw(game.CurrentScene());
        if (state.range(0) == 1) {
            state.PauseTiming();
            game.WaitFor("PressLoadFile:0");  // the fade from black
            state.ResumeTiming();
            game.Press("PressLoadFile:0");
            game.RunFrames(3);  // the board is built over three frames
            screen.Draw(game.CurrentScene());
        }
    }
}
BENCHMARK(OpenTheBoardScene)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
