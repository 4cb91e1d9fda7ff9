#include <benchmark/benchmark.h>

#include "platform/assets/assets.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/scene/instantiate.h"

// A level loads in 100 ms, of which its models should take a small part.

namespace Varkel {
namespace {

void BuildMesh(benchmark::State& state, const char* path) {
    for (auto _ : state) {
        const Engine engine({});
        state.counters["triangles"] = static_cast<double>(Assets::Load<Mesh>(path).Triangles().size() / 3);
    }
}
BENCHMARK_CAPTURE(BuildMesh, FigureSkin, "samples/render/figure_skin")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildMesh, TwelveProps, "samples/render/shapes")->Unit(benchmark::kMillisecond);

/// A whole picture of 540 x 960, read back. The processor time counts every thread of a software driver.
void DrawTenFigures(benchmark::State& state) {
    Engine engine({});
    Graphics& graphics = Engine::Get<Graphics>();
    graphics.OpenWindow({.isShown = false, .samples = static_cast<int>(state.range(0))});
    SceneObject& scene = Instantiate(Assets::Load<SceneObject>("samples/render/showcase"));
    scene.GetComponentInChildren<Light>()->shadows = static_cast<LightShadows>(state.range(1));
    engine.RunFrame(0.1f);
    graphics.Capture();
    for (auto _ : state) graphics.Capture();
    state.counters["draws"] = graphics.GetStatistics().drawCalls;
}
BENCHMARK(DrawTenFigures)
    ->ArgNames({"samples", "shadows"})
    ->ArgsProduct({{1, 4}, {0, 1, 2}})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Varkel
