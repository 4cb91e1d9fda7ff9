/*
 * Compares the cost of ticking ten thousand live callbacks through each scheduler with that of a
 * bare loop over `std::function`s. `Measure` takes a way to register a callback and a way to tick,
 * so that every contender does the same work: adding its progress to a float of its own.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "core/scheduling/action_manager.h"
#include "core/scheduling/routine_manager.h"

// The schedulers should tick within three times the cost of `PlainCallbacks`.

namespace Varkel {
namespace {

constexpr int kLive = 10'000;
constexpr float kStep = 1.0f / 120;
constexpr float kLongerThanTheRun = 1e9f;

void Measure(benchmark::State& state, auto start, auto tick) {
    std::vector<float> values(kLive);
    // The callbacks refer into `values`, which must not be resized here and is gone once this
    // returns, so the scheduler must not tick after that.
    for (float& value : values) start([&value](float progress) { value += progress; });
    // One tick goes untimed, so that work done only on the first tick is left out.
    tick();
    for (auto _ : state) {
        tick();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kLive);
}

void PlainCallbacks(benchmark::State& state) {
    std::vector<std::function<void(float)>> callbacks;
    Measure(
        state, [&](auto callback) { callbacks.push_back(callback); },
        [&] {
            for (const auto& callback : callbacks) callback(kStep);
        });
}
BENCHMARK(PlainCallbacks);

void RoutineManagerTick(benchmark::State& state) {
    RoutineManager manager;
    Measure(
        state, [&](auto callback) { manager.DoRoutine(callback, kLongerThanTheRun); }, [&] { manager.Update(kStep); });
}
BENCHMARK(RoutineManagerTick);

void ActionManagerTickActions(benchmark::State& state) {
    ActionManager manager;
    Measure(
        state, [&](auto callback) { manager.DoTimedAction(kLongerThanTheRun, callback); },
        [&] { manager.Update(kStep); });
}
BENCHMARK(ActionManagerTickActions);

void ActionManagerTickRoutines(benchmark::State& state) {
    ActionManager manager;
    Measure(
        state, [&](auto callback) { manager.DoRoutine(callback); }, [&] { manager.Update(kStep); });
}
BENCHMARK(ActionManagerTickRoutines);

}  // namespace
}  // namespace Varkel
