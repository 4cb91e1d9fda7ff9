#include <benchmark/benchmark.h>

#include "characters/body/character_cutter.h"
#include "characters/character/holdable_character.h"
#include "platform/assets/assets.h"
#include "platform/scene/instantiate.h"

// One cut of a whole figure should take less than a millisecond.

namespace Varkel::Kolvark {
namespace {

/// Each round cuts a fresh figure, so its meshes grow their buffers as they would in the game.
void CutFigure(benchmark::State& state, Plane plane) {
    Engine engine({});
    const auto& enemy = Assets::Load<HoldableCharacter>("templates/characters/enemy");
    for (auto _ : state) {
        state.PauseTiming();
        HoldableCharacter& victim = Instantiate(enemy);
        CharacterCutter& cutter = CharacterCutter::GetOrCreate(victim);
        cutter.SwitchToCutMode(&state, /*showBones=*/false);
        state.ResumeTiming();

        if (!cutter.Cut(plane, /*allowDisconnect=*/false)) state.SkipWithError("The plane missed.");

        state.PauseTiming();
        victim.GetSceneObject().DestroyImmediate();
        engine.RequestCollection();
        engine.RunFrame(0);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(CutFigure, AcrossTheWaist, Plane{kUp, -2.7f})->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CutFigure, ThroughEverySegment, Plane{kBack, 0.05f})->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Varkel::Kolvark
