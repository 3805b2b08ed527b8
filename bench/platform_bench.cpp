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

}  // namespace
