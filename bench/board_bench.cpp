// What loading a map costs.
#include <benchmark/benchmark.h>

#include "support/test_match.h"

namespace {

// The largest board, with every terrain, 40 locations and 200 units of all types.
void SaveCrowdedMap(TestMatch& match) {
    MapGenerator& generator = match.generator;
    for (WalkableCell* cell : generator.cells) {
        const int index = cell->numberInGrid;
        if (index % 7 == 0) cell->SetWater();
        if (index % 7 == 1) cell->SetHill(0);
        if (index % 7 == 2) cell->SetForest(0);
        if (index % 7 == 3) cell->SetWall(static_cast<WallSide>(index % 6));
        if (index % 7 >= 5) cell->SetRoad();
    }
    for (int i = 0; i < 40; ++i)
        match.AddLocation(static_cast<LocationKind>(i % 5), generator.cells[i * 28 + 4]->myPoint, 0);
    for (int i = 0; i < 200; ++i)
        match.AddUnit(kUnitTypes[i % kUnitTypes.size()].id, generator.cells[i * 5]->myPoint, 1 + i % 2);
    if (!generator.mapFile.SaveMapInFile("crowded")) std::abort();
}

// Reading the file, deleting the board before and all frames of the build. To stay within 50 ms.
void LoadLargestMap(benchmark::State& state) {
    TestMatch match(kMaxMapWidth);
    SaveCrowdedMap(match);
    for (auto _ : state) {
        if (!match.Load("Maps/crowded.txt")) return state.SkipWithError("The map was refused");
    }
    state.counters["units"] = static_cast<double>(match.generator.listOfUnitsCharacters.size());
}
BENCHMARK(LoadLargestMap)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
