/*
 * Pours a liquid into a walled box, runs it for whole seconds, and reads the particles back from
 * their buffer to judge the flow by averages and by a count of escapes. The fixture covers
 * pouring, sloshing, spawning up to the capacity and mending a broken particle; the remaining
 * tests check how buffers and walls are set up and run the sort kernel against a reference.
 * Positions and velocities are relative to the liquid's own frame, so moving the object shows up
 * as a push on the particles.
 */
#include "visuals/liquid/liquid_simulation_component.h"

#include "core/scheduling/action_manager.h"
#include "platform/render/compute_shader.h"
#include "platform/render/texture.h"
#include "support/test_level.h"
#include "support/test_screen.h"

namespace Varkel {
namespace {

using Liquid = LiquidSimulationComponent;

/// A box 4.8 wide round the quad's centre, which is 5.12 wide; the particles start in its middle 3.
constexpr float kWall = 2.4f;

constexpr std::string_view kBox = R"({ "liquid": { "kind": "LiquidSimulation", "position": [1, 2, 0],
    "shaderControl": { "shader": "shaders/liquid" }, "rendererModule": { "material": "materials/liquid" },
    "walls": [{ "points": [[-2.4, -2.4], [-2.4, 2.4], [2.4, 2.4], [2.4, -2.4]] }] } })";

struct Pour : testing::Test {
    Liquid::Data& Data() const { return level.Get<Liquid::Data>("liquid"); }

    std::vector<Liquid::Particle> ReadParticles() const {
        const auto& particles = Data().shaderControl.particleManager.Particles();
        // Sized by the live count, not the capacity, so slots that hold no particle are not read.
        std::vector<Liquid::Particle> read(Data().ParticleCount());
        particles.buffer->GetData(read);
        return read;
    }

    static float MeanHeight(const std::vector<Liquid::Particle>& particles) {
        float sum = 0;
        for (const Liquid::Particle& particle : particles) sum += particle.position[1];
        // The list must not be empty: zero over zero would give NaN, which fails the comparisons
        // made with the result.
        return sum / static_cast<float>(particles.size());
    }

    static float MeanSpeed(const std::vector<Liquid::Particle>& particles) {
        float sum = 0;
        for (const Liquid::Particle& particle : particles) {
            sum += Length(Vector2(particle.velocity[0], particle.velocity[1]));
        }
        return sum / static_cast<float>(particles.size());
    }

    /// Every particle finite and inside the box.
    static int Escaped(const std::vector<Liquid::Particle>& particles) {
        return static_cast<int>(std::ranges::count_if(particles, [](const Liquid::Particle& particle) {
            const float x = particle.position[0], y = particle.position[1];
            // Written as a negated test so that a NaN position counts as escaped: an ordered
            // comparison with NaN is false, and asking for abs(x) >= kWall would let it through.
            return !(std::abs(x) < kWall && std::abs(y) < kWall);
        }));
    }

    TestLevel level{kBox};
    TestScreen screen{{120, 120}};
};

TEST_F(Pour, FallsStaysInsideItsWallsAndSettles) {
    ASSERT_EQ(Data().ParticleCount(), 256);
    const float start = MeanHeight(ReadParticles());
    level.RunSeconds(1);
    std::vector<Liquid::Particle> particles = ReadParticles();
    EXPECT_LT(MeanHeight(particles), start - 0.5f) << "it pours";
    EXPECT_EQ(Escaped(particles), 0);

    float height = 0;
    for (int second = 2; second <= 10; ++second) {
        level.RunSeconds(1);
        particles = ReadParticles();
        EXPECT_EQ(Escaped(particles), 0) << "after " << second << " s";
        // Kept from second 8 to compare with second 10, since a liquid that still sinks or creeps
        // could pass a check of one moment.
        if (second == 8) height = MeanHeight(particles);
    }
    EXPECT_LT(MeanSpeed(particles), 0.25f) << "it has settled";
    EXPECT_NEAR(MeanHeight(particles), height, 0.05f) << "and stays put";
    // The floor is at -2.4 and the box is 4.8 high, so -1.2 puts the mean within the lowest
    // quarter.
    EXPECT_LT(MeanHeight(particles), -1.2f) << "on the floor";
    EXPECT_THAT(Data().shaderControl.Errors().Span(), testing::Each(0));

    // The colour map shows liquid along the floor and nothing at the top.
    const Bitmap map = Data().shaderControl.ColorMap().ReadPixels();
    EXPECT_GT(map.At(64, 10).a, 200);
    EXPECT_EQ(map.At(64, 120).a, 0);
}

TEST_F(Pour, SloshesWhenItsFrameStartsMovingAndSettlesWhileItKeepsGoing) {
    // Lets the pour die down first, so the sideways speed measured below comes from the move.
    level.RunSeconds(6);
    Transform& frame = Data().GetTransform();
    const auto meanSpeedX = [&] {
        float sum = 0;
        for (const Liquid::Particle& particle : ReadParticles()) sum += particle.velocity[0];
        return sum / static_cast<float>(Data().ParticleCount());
    };
    const float speed = 3;
    const auto move = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            frame.SetPosition(frame.Position() + Vector3(speed * level.frameSeconds, 0, 0));
            level.RunFrame();
        }
    };
    move(1);
    move(1);
    EXPECT_LT(meanSpeedX(), -0.5f * speed) << "left behind as the frame sets off";
    move(400);
    EXPECT_NEAR(meanSpeedX(), 0, 0.2f) << "a steady motion pushes no more";
    EXPECT_EQ(Escaped(ReadParticles()), 0);
}

TEST_F(Pour, SpawnsOnlyWhatFitsAndSendsOnlyThat) {
    Liquid::Data& data = Data();
    const int room = data.shaderControl.particleManager.Capacity() - data.ParticleCount();
    ASSERT_EQ(room, 2048 - 256);
    // With 1792 slots free, the first batch takes 1788 and leaves 4. The second asks for 10, so 4
    // go in and the count stops at 2048.
    std::vector<Liquid::Particle> extra(room + 6, Liquid::Particle({0.5f, 0.25f}, {1, 0}, kRed));
    data.SpawnParticles(extra, 0, room - 4);
    extra[0].position[0] = -0.5f;
    data.SpawnParticles(extra, 0, 10);
    EXPECT_EQ(data.ParticleCount(), 2048);

    // Slots 2043 to 2047 straddle the two batches: 256 + 1788 = 2044, so slot 2043 is the last of
    // the first batch and 2044 the first of the second.
    std::vector<Liquid::Particle> last(5);
    data.shaderControl.particleManager.Particles().buffer->GetData(last, 2043);
    EXPECT_EQ(last[0].position[0], 0.5f);
    EXPECT_EQ(last[1].position[0], -0.5f) << "the first of the second batch";
    EXPECT_EQ(last[4].nextColor[0], 1);
    EXPECT_EQ(last[4].density, 0);
}

TEST_F(Pour, ReportsAndMendsAParticleThatLostItsNumbers) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Data().SpawnParticles(std::vector{Liquid::Particle({nan, 0}, {0, 0}, kRed)});
    level.RunFrame();
    EXPECT_EQ(Data().shaderControl.Errors().array[0], 1);
    EXPECT_GE(level.Count("1 "), 1);
    // New particles go behind the old ones, so the broken one is read last.
    const Liquid::Particle mended = ReadParticles().back();
    EXPECT_TRUE(std::isfinite(mended.position[0]));
    level.RunFrame();
    EXPECT_THAT(Data().shaderControl.Errors().Span(), testing::Each(0)) << "each update reports afresh";
}

TEST(Liquid, StartsWithItsBuffersSizedAndItsWallsClosed) {
    TestLevel level(
        R"({ "liquid": { "kind": "LiquidSimulation", "position": [1, 2, 0], "maxParticleCount": 100, "initialParticleCount": 500,
        "shaderControl": { "shader": "shaders/liquid" }, "rendererModule": { "material": "materials/liquid" },
        "walls": [{ "points": [[0, 0], [1, 1], [2, 0]] }, { "points": [] }] } })");
    auto& data = level.Get<Liquid::Data>("liquid");
    // The maximum of 100 is rounded up to 128, and the 500 particles asked for are cut to that
    // rounded figure.
    EXPECT_EQ(data.shaderControl.particleManager.Capacity(), 128);
    EXPECT_EQ(data.ParticleCount(), 128) << "clamped to the capacity";
    EXPECT_EQ(data.shaderControl.Kernels().size(), 10u);
    EXPECT_EQ(data.PhysicalSize(), Vector2(5.12f, 5.12f));
    EXPECT_FLOAT_EQ(data.DeltaTime(), 1 / 60.f);

    const auto& walls = data.shaderControl.Walls();
    // Three points make three segments, as the ring is closed by a first segment from the last
    // point (2, 0) back to (0, 0). The list without points adds none.
    ASSERT_EQ(walls.Count(), 3);
    EXPECT_EQ(walls.array[0].p1[0], 2);
    EXPECT_EQ(walls.array[0].p2[0], 0);
    EXPECT_EQ(walls.array[2].p2[0], 2);

    const Transform& quad = data.GetTransform();
    EXPECT_EQ(quad.GetSceneObject().Name(), "liquid renderer");
    EXPECT_THAT(quad.LocalScale(), IsNear({5.12f, 5.12f, 1}));
    EXPECT_THAT(quad.Position(), IsNear({1, 2, 0}));
    EXPECT_THAT(ToVector3(data.ToSimulationSpace({1, 3, 0})), IsNear({0, 1, 0}));

    data.UpdateWalls({});
    EXPECT_EQ(level.Count("without walls"), 1);
}

TEST(Liquid, RoundsCapacitiesUpToPowersOfTwoFrom64) {
    const std::pair<int, int> cases[] = {{0, 64}, {1, 64}, {64, 64}, {65, 128}, {2048, 2048}, {2049, 4096}};
    for (const auto& [count, capacity] : cases) EXPECT_EQ(Liquid::GetMinCapacityForCount(count), capacity) << count;
}

TEST(Liquid, SortKernelAgreesWithTheReferenceSort) {
    TestEngine engine;
    TestScreen screen;
    // Works on a copy, so the shared asset is left alone; the test destroys the copy itself at the
    // end.
    ComputeShader& program = Clone(Assets::Load<ComputeShader>("shaders/liquid"));
    for (const bool gpuMode : {true, false}) {
        ActionManager actions;
        Liquid::BitonicSortTester tester(program, actions, gpuMode);
        actions.Update(0.2f);
        // The count runs on over both passes. Neither mode has reported after its first update: it
        // is 0 before the GPU pass reports, and then the 1 left over from that pass.
        EXPECT_EQ(engine.Count("is data sorted properly"), gpuMode ? 0 : 1);
        actions.Update(0.2f);
    }
    EXPECT_EQ(engine.Count("is data sorted properly: -1"), 2);
    EXPECT_EQ(engine.Count("backup count after remove sorted data: 0"), 2);
    EXPECT_EQ(engine.Count("fail to remove"), 0);
    program.Destroy();
}

}  // namespace
}  // namespace Varkel
