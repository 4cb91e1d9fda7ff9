/*
 * Spawns particle systems from JSON fragments into a test engine, advances them and checks counts,
 * motion, play state and drawn pixels. Each test gets its own engine from the fixture, whose
 * Play() wraps a fragment, spawns it and starts it. Settings that are changed after Play() still
 * count for the first burst, because that burst comes only with the next frame or Simulate() call.
 */
#include "platform/particles/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/test_engine.h"
#include "support/test_screen.h"

namespace Varkel {
namespace {

struct ParticlesTest : testing::Test {
    // Takes the members of the "particles" object without its braces, so callers can join
    // fragments with commas.
    ParticleSystem& Play(const std::string& settings) {
        auto& system = engine.Spawn<ParticleSystem>(R"({ "particles": { )" + settings + "} }");
        system.Play();
        return system;
    }

    TestEngine engine;
};

TEST_F(ParticlesTest, EmitsTheSameNumberWhateverTheFrameRate) {
    const struct {
        const char* settings;
        int after2Seconds;
        bool stillEmitting;
    } cases[] = {
        {R"("burst": 5)", 5, false},
        {R"("rate": 8)", 8, false},
        {R"("rate": 8, "loop": true, "delay": 0.5)", 12, true},
        {R"("burst": 2, "loop": true, "duration": 0.25)", 16, true},
        {R"("duration": 4, "bursts": [{ "time": 1, "count": 3 }, { "time": 3, "count": 50 }])", 3, true},
        {R"("burst": 50, "maxParticles": 7)", 7, false},
        {R"("burst": 5, "emissionEnabled": false)", 0, false},
    };
    for (const auto& [settings, count, emitting] : cases) {
        // Steps of 1 and of 1/32 second are exact in binary, so both add up to 2 without rounding.
        for (int steps : {2, 64}) {
            // A lifetime of 9 outlasts the run, so the count is of all that was emitted.
            ParticleSystem& system = Play(std::string(R"("lifetime": 9, )") + settings);
            for (int i = 0; i < steps; ++i) system.Simulate(2.f / static_cast<float>(steps));
            EXPECT_EQ(system.ParticleCount(), count) << settings << " in " << steps;
            EXPECT_EQ(system.IsEmitting(), emitting) << settings << " in " << steps;
        }
    }
}

TEST_F(ParticlesTest, FlyFallAndChangeAtTheScaleOfTheEmitter) {
    ParticleSystem& system = Play(R"("burst": 1, "shape": "Cone", "angle": 0, "direction": [1, 0, 0], "speed": 3,
        "gravity": 4, "lifetime": 2, "sizeOverLife": { "0": 1, "1": 0 }, "colorOverLife": { "0": "#FFF", "1": "#F00" })");
    // The scale of 2 doubles the flight: 3 × 2 = 6 along x, and a fall of 4 / 2 × 2 = 4 after one
    // second. Half-way through its life the size is 0.5 × 2 = 1.
    system.GetTransform().SetLocalScale(Vector3(2));
    engine.RunFrame();
    // The burst is already out, so moving the emitter must not drag the particle along; its z
    // stays 0.
    system.GetTransform().SetPosition({0, 0, 50});
    engine.RunSeconds(1);

    const Particle particle = system.Particles()[0];
    EXPECT_THAT(particle.position, IsNear({6, -4, 0}, 0.1f));
    EXPECT_NEAR(particle.SizeNow(system), 1, 0.01);
    EXPECT_NEAR(particle.ColorNow(system).g, 0.5, 0.01);
    engine.RunSeconds(1.1f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticlesTest, ReachTheirChildrenOnlyWhenAsked) {
    auto& parent = engine.Spawn<ParticleSystem>(
        R"({ "particles": { "rate": 100 }, "children": { "Child": { "particles": { "rate": 100 } } } })");
    const auto& child = *parent.GetTransform().GetChild(0).GetComponent<ParticleSystem>();
    parent.Play(false);
    EXPECT_FALSE(child.IsPlaying());
    parent.Play();
    engine.RunFrames(5);
    parent.Stop();
    // Without particles the stopped parent is finished, while the child still has some and goes on
    // playing without emitting.
    parent.Clear(false);
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_TRUE(child.IsPlaying() && !child.IsEmitting());
    parent.GetSceneObject().SetActive(false);
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticlesTest, StartOnASkin) {
    auto& skin = engine.Spawn<SkinnedMeshRenderer>(R"({ "skin": { "mesh": { "sphere": 2 } } })", Vector3(10, 0, 0));
    ParticleSystem& system = Play(R"("burst": 20)");
    // The system itself stands at the origin, so particles 2 away from (10, 0, 0) can only have
    // started on the skin.
    system.skinnedMesh = skin;
    engine.RunFrame();
    ASSERT_EQ(system.ParticleCount(), 20);
    for (const Particle& particle : system.Particles()) EXPECT_NEAR(Distance(particle.position, {10, 0, 0}), 2, 0.01);
}

constexpr const char* kRedDot =
    R"("burst": 1, "picture": "Dot", "speed": 0, "startColor": "#FF0000", "playOnAwake": true)";

TEST_F(ParticlesTest, ManyEffectsCostOneDrawCall) {
    TestScreen screen;
    engine.Spawn(R"({ "components": { "Camera": {} } })", Vector3(0, 0, -10));
    engine.RunFrame();
    screen.Draw();
    const int empty = screen.DrawCalls();

    for (float y : {-3.f, 0.f, 3.f}) Play(kRedDot).GetTransform().SetPosition({0, y, 0});
    engine.RunFrame();
    screen.Draw();
    EXPECT_THAT(screen.AtWorld({0, 3, 0}), IsColor("#FF0000"));
    // This point is 0.64 from the centre, outside a disc of radius 0.5 but inside the unit square
    // around it, so it tells the round picture from a plain quad.
    EXPECT_THAT(screen.AtWorld({0.45f, 3.45f, 0}), testing::Not(IsColor("#FF0000")));
    EXPECT_EQ(screen.DrawCalls(), empty + 1);
}

TEST_F(ParticlesTest, ShowOverAPausedMenu) {
    TestScreen screen;
    // No scaled time passes from here on, yet the dot must appear.
    Time::SetScale(0);
    engine.Spawn(std::string(R"({ "extends": "templates/ui/canvas", "children": {
        "Back": { "extends": "templates/ui/backdrop" },
        "Dot": { "position": [0, 480, 0], "scale": 200, "particles": { )") +
                 kRedDot + "} } } }");
    engine.RunFrames(2);
    screen.Draw();
    EXPECT_THAT(screen.At({67, 180}), IsColor("#FF0000"));
    // Such a disc covers about 380 pixels; a filled cell would give 625, far outside the
    // tolerance.
    EXPECT_NEAR(screen.Count("#FF0000"), 370, 60);  // A disc of 22 pixels, in a cell of 25.
}

}  // namespace
}  // namespace Varkel
