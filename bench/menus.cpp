#include <benchmark/benchmark.h>

#include "platform/assets/assets.h"
#include "platform/scene/engine.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw/canvas_mesh.h"

namespace Varkel {
namespace {

/// All that the processor does for a shown menu in one frame: layout, then its triangles.
void MenuFrame(benchmark::State& state, const char* path) {
    const Engine engine({});
    Canvas& canvas = Instantiate(Assets::Load<Canvas>(path));
    canvas.Refresh();
    state.counters["drawCalls"] = static_cast<double>(canvas.BuildMesh().Batches().size());
    for (auto _ : state) {
        canvas.Refresh();
        benchmark::DoNotOptimize(canvas.BuildMesh());
    }
}
BENCHMARK_CAPTURE(MenuFrame, Reward, "samples/ui/reward")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MenuFrame, Settings, "samples/ui/settings")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MenuFrame, Icons, "samples/ui/icons")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Varkel
