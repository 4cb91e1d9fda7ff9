/*
 * Times three pieces of work on their own: blending a keyed figure, stepping a particle system and
 * decoding a sound. Each benchmark builds an engine before it loads assets or makes scene objects,
 * and keeps that setup outside the timed loop. The loops call the component or clip directly and
 * run no engine frame, so the rest of a frame is not counted.
 */
#include <benchmark/benchmark.h>

#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_clip.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/instantiate.h"

namespace Varkel {
namespace {

constexpr float kFrameSeconds = 1 / 120.f;

/// Every bone of a figure is keyed, and with `fading` two states are blended.
void AnimateFigure(benchmark::State& state) {
    const Engine engine({});
    const Json figure = Json::Parse(R"({ "extends": "samples/render/figure", "animator": { "states": {
        "sway": { "loop": true, "tracks": { "*": { "wave": [20, 0, 5] } } },
        "bow": { "loop": true, "tracks": { "*": { "0": [0, 0, 0], "0.3": [40, 0, 0], "1": [0, 0, 0] } } } } } })");
    Animator& animator = Instantiate(*Assets::As<Animator>(Assets::LoadInline(figure)));
    // The fade lasts 1e6 seconds, or 120 million steps of 1/120 s, so the blend is still under way
    // however long the loop runs.
    animator.CrossFadeSeconds("bow", state.range(0) ? 1e6f : 0);
    for (auto _ : state) animator.Update(kFrameSeconds);
}
BENCHMARK(AnimateFigure)->ArgName("fading")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void StepThousandParticles(benchmark::State& state) {
    const Engine engine({});
    auto& system = SceneObject::Create().AddComponent<ParticleSystem>();
    // Looping keeps it emitting for as many steps as the benchmark asks.
    system.loop = true;
    system.rate = system.maxParticles = 1000;
    system.Play();
    for (auto _ : state) system.Simulate(kFrameSeconds);
}
BENCHMARK(StepThousandParticles)->Unit(benchmark::kMicrosecond);

/// Paid once, when a sound is first heard.
void RenderSound(benchmark::State& state, const char* path) {
    const Engine engine({});
    const AudioClip& clip = Assets::Load<AudioClip>(path);
    for (auto _ : state) benchmark::DoNotOptimize(clip.Decode());
}
BENCHMARK_CAPTURE(RenderSound, Punch, "sounds/punch")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderSound, Win, "sounds/win")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderSound, Music, "sounds/music")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Varkel
