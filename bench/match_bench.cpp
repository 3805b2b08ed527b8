// What the rules and the CPU players cost on the largest board. Read the CPU column: it holds on a busy machine too.
#include <benchmark/benchmark.h>

#include <ctime>

#include "support/skirmish.h"

namespace {

using Land = SkirmishPlan::Land;

SkirmishPlan Crowded(int players, int units, Land land = Land::Rough) {
    return {.land = land, .side = 20, .players = players, .units = units, .locationsEach = 5};
}

double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// It has the widest range and the longest sight.
UnitCharacter& AddBomber(Skirmish& match) { return match.AddUnit(UnitId::bomber, {0, 0}, 1); }

// To stay within 1 ms.
void SelectUnit(benchmark::State& state) {
    Skirmish match(Crowded(2, 200));
    UnitCharacter& bomber = AddBomber(match);
    for (auto _ : state) match.generator.selection.SelectThisUnit(bomber);
}

// All that the rules do for one step of the selected unit. To stay within 1 ms.
void StepWithSightUpdate(benchmark::State& state) {
    Skirmish match(Crowded(2, 200));
    UnitCharacter& bomber = AddBomber(match);
    match.generator.selection.SelectThisUnit(bomber);
    for (auto _ : state) {
        bomber.SetPoint({1 - bomber.myPoint.x, 0});
        match.generator.sight.UpdateAfterMove(bomber);
        match.generator.ranges.SetPossibleMovePointsFrom(bomber);
    }
}

// The same through the walk itself: the path search, the first step with its sight, and the markers after it.
void FirstStepOfAWalk(benchmark::State& state) {
    Skirmish match(Crowded(2, 200));
    UnitCharacter& bomber = AddBomber(match);
    MapGenerator& generator = match.generator;
    generator.selection.SelectThisUnit(bomber);
    const auto free = std::ranges::find_if(generator.grid.Neighbours(bomber.myPoint), [&](HexPoint point) {
        return generator.access.IsCellAirUnitAccessible(point);
    });
    HexPoint next = *free;
    for (auto _ : state) {
        bomber.canAction = true;
        bomber.NumberOfMoves = bomber.GetMaxNumberOfMoves();
        const HexPoint goal = std::exchange(next, bomber.myPoint);
        bomber.MoveTo(goal);
        state.PauseTiming();
        if (bomber.myPoint != goal) state.SkipWithError("the bomber did not step");
        bomber.object.StopAllRoutines();  // before its glide ends
        state.ResumeTiming();
    }
}

// Every CPU unit looks round, picks its task and sets out. To stay within 0.5 ms a unit, and 400 units within 2.5 times
// the cost of 200. Each iteration is a new board: a ratio over a hundred of them does not hang on a few.
void Think(benchmark::State& state, Land land) {
    std::optional<Skirmish> match;
    std::uint64_t seed = 0, thinkers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SkirmishPlan plan = Crowded(8, static_cast<int>(state.range(0)), land);
        plan.seed = ++seed;
        match.emplace(plan);
        for (UnitCharacter* unit : match->generator.listOfUnitsCharacters)
            match->slots[unit->belongToPlayer - 1].listOfUnits.push_back(unit);
        state.ResumeTiming();
        for (UnitCharacter* unit : match->generator.listOfUnitsCharacters) {
            if (unit->IsCurrentPlayers()) continue;
            match->generator.sight.ReturnEnemiesOnSight(*unit);
            unit->AssignTasks();
            unit->ExecuteTask();
            ++thinkers;
        }
    }
    state.counters["perUnit"] = {static_cast<double>(thinkers),
                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}

// The turns of seven CPU players, frame by frame. No frame may take over 8 ms.
void PlayRound(benchmark::State& state, Land land) {
    Skirmish match(Crowded(8, static_cast<int>(state.range(0)), land));
    match.RunFrames(1);
    double worst = 0;
    int frames = 0;
    for (auto _ : state) {
        double start = CpuMilliseconds();
        match.generator.turns.ClickOn_NextTurn();
        for (; match.generator.turns.IsChangingTurn(); ++frames) {
            match.RunFrames(1);
            const double now = CpuMilliseconds();
            worst = std::max(worst, now - std::exchange(start, now));
        }
    }
    state.counters["frames"] = frames;
    state.counters["worstFrameMs"] = worst;
}

void Armies(benchmark::internal::Benchmark* run) { run->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond); }

}  // namespace

BENCHMARK(SelectUnit)->Unit(benchmark::kMillisecond);
BENCHMARK(StepWithSightUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstStepOfAWalk)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Think, open, Land::Rough)->Apply(Armies)->Iterations(100);
BENCHMARK_CAPTURE(Think, unreachable, Land::WalledInLocations)->Apply(Armies)->Iterations(100);
BENCHMARK_CAPTURE(PlayRound, open, Land::Rough)->Apply(Armies)->Iterations(1);
BENCHMARK_CAPTURE(PlayRound, unreachable, Land::WalledInLocations)->Apply(Armies)->Iterations(1);
