// What a frame costs the platform, whatever the game puts in it.
#include <benchmark/benchmark.h>

#include "platform/render/offscreen.h"
#include "platform/render/sprite_renderer.h"
#include "support/test_platform.h"

namespace {

// 200 by 150 objects with a sprite each, made in no useful order, of which the camera sees about 5,000.
struct Crowd : TestPlatform {
    explicit Crowd(int rows = 150) {
        std::vector<const Sprite*> layers[3];
        for (const auto& [name, sprite] : TestContent().sprites.All()) {
            if (sprite.atlas == "ground") layers[0].push_back(&sprite);
            if (sprite.atlas == "features") layers[1].push_back(&sprite);
            if (sprite.atlas == "units") layers[2].push_back(&sprite);
        }
        std::vector<Vec2> places;
        for (int i = 0; i < 200 * rows; ++i) places.push_back(Vec2{i % 200 - 100.f, i / 200 - 75.f} * 128);
        platform.dice.Shuffle(places);
        for (const Vec2 place : places) {
            const int layer = platform.dice.Range(0, 3);
            SceneObject& object = scene.Root().AddChild();
            object.SetLocalPosition(place);
            object.Add<SpriteRenderer>(platform.dice.RandomItem(layers[layer]),
                                       Sorting{static_cast<Layer>(layer), -static_cast<int>(place.y)});
        }
        scene.camera.orthographicSize = 3400;
        RunFrames(1);
    }
};

// To stay within 2 ms.
void CullSortAndBatch(benchmark::State& state) {
    Crowd crowd;
    Offscreen screen(TestContent());
    DrawList list;
    screen.Draw(crowd.scene);
    for (auto _ : state) {
        crowd.scene.Draw(list);
        screen.Prepare(list);
    }
    state.counters["visible"] = static_cast<double>(screen.Stats().quads);
    state.counters["drawCalls"] = static_cast<double>(screen.Stats().drawCalls);
    state.counters["textureMB"] = static_cast<double>(screen.Stats().textureBytes >> 20);
}
BENCHMARK(CullSortAndBatch)->Unit(benchmark::kMillisecond);

// To cost the same with 30,000 objects as with none.
void StepIdleObjects(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0) / 200));
    for (auto _ : state) crowd.RunFrames(1);
}
BENCHMARK(StepIdleObjects)->Arg(0)->Arg(30'000);

// The yardstick for whole frames on a software rasteriser: one blended texture over the whole screen.
void DrawOneFullScreenLayer(benchmark::State& state) {
    TestPlatform test;
    Offscreen screen(TestContent());
    DrawList list;
    list.Begin(test.scene.camera);
    list.AddStretched({}, *TestContent().sprites.Get("logo/title"), {}, list.View(), {});
    screen.Draw(list);
    for (auto _ : state) screen.Draw(list);
}
BENCHMARK(DrawOneFullScreenLayer)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// A screen full of cells at the widest zoom, under the grey filter. To stay within five times the yardstick.
void DrawScreenOfCells(benchmark::State& state) {
    constexpr struct {
        const char* sprite;
        int layer, percent;
    } kParts[] = {{"ground/side_grassland", 0, 100}, {"ground/grassland_0", 0, 100},
                  {"ground/road_12", 1, 20},         {"features/forest_0", 2, 35},
                  {"markers/move", 2, 20},           {"bugs/bugBigTank_A_stand", 3, 20}};
    TestPlatform test;
    test.scene.camera.orthographicSize = 800;
    test.scene.camera.grayScale = 0.4f;
    DrawList list;
    list.Begin(test.scene.camera);
    for (int y = 10; y >= -10; --y) {
        for (int x = -20; x <= 20; ++x) {
            for (const auto& part : kParts) {
                if (test.platform.dice.Range(0, 100) >= part.percent) continue;
                list.AddSprite({static_cast<Layer>(part.layer)}, *TestContent().sprites.Get(part.sprite),
                               {.origin = {(x + y / 2.f) * 128, y * 96.f}}, {});
            }
        }
    }
    Offscreen screen(TestContent());
    screen.Draw(list);
    for (auto _ : state) screen.Draw(list);
}
BENCHMARK(DrawScreenOfCells)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
