/*
 * Runs a mesh trail on a test engine and compares the draws of a frame with positions and colours
 * worked out by hand. Make spawns the object from level text, Move pushes it along x one frame at
 * a time, and Drawn reads what the last frame submitted, so a frame has to run before the draws
 * are checked.
 */
#include "visuals/effects/mesh_renderer_trail.h"

#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"
#include "support/test_engine.h"
#include "support/test_screen.h"

namespace Varkel {
namespace {

struct Trail : testing::Test {
    // The text goes through fmt::format, so literal braces are doubled and the single {} takes the
    // shadow count.
    MeshRendererTrail& Make(int shadows) {
        return engine.Spawn<MeshRendererTrail>(fmt::format(
            R"({{ "mesh": {{ "box": 1 }}, "material": "materials/plastic", "components": {{ "MeshRendererTrail": {{
                "target": ".", "renderData": {{ "time": 1, "shadowCount": {}, "color": ["#FF0000", "#0000FF"] }} }} }} }})",
            shadows));
    }

    /// Moves the target along x at `speed` for `frames` frames.
    void Move(Transform& target, int frames) {
        for (int i = 0; i < frames; ++i) {
            target.SetPosition(target.Position() + Vector3(speed * engine.frameSeconds, 0, 0));
            engine.RunFrame();
        }
    }

    // The list covers one frame: after 120 frames with four shadows it still holds four draws.
    static const std::vector<Graphics::Submission>& Drawn() { return Engine::Get<Graphics>().Submissions(); }

    TestEngine engine;
    const float speed = 6;
};

TEST_F(Trail, SpreadsItsShadowsOverItsTimeFromTheNewestColour) {
    MeshRendererTrail& trail = Make(4);
    Transform& target = trail.GetTransform();
    Move(target, 120);
    const float now = target.Position().x;
    ASSERT_EQ(Drawn().size(), 4u);
    // The colours go from red to blue in thirds: two thirds of 255 is AA, one third is 55.
    const char* colours[] = {"#FF0000", "#AA0055", "#5500AA", "#0000FF"};
    for (int i = 0; i < 4; ++i) {
        const Graphics::Submission& shadow = Drawn()[i];
        // Four shadows share one second, so shadow i lags by 0.25 * (i + 1) seconds, which at
        // speed 6 is 1.5, 3, 4.5 and 6 units.
        EXPECT_NEAR(shadow.matrix[3].x, now - speed * 0.25f * (i + 1), 0.02f) << i;
        EXPECT_THAT(shadow.properties.GetColor("_Color"), IsColor(colours[i], 0.01f)) << i;
        EXPECT_EQ(shadow.material.Get(), trail.target->SharedMaterial());
    }
    EXPECT_LE(trail.RenderData().Records().Count(), 62) << "only the last second is kept";
}

TEST_F(Trail, DrawsEveryShadowAtTheTargetAtFirstAndOneAShadowAtTheWholeTime) {
    MeshRendererTrail& trail = Make(3);
    trail.GetTransform().SetPosition({2, 0, 0});
    engine.RunFrame();
    ASSERT_EQ(Drawn().size(), 3u);
    for (const Graphics::Submission& shadow : Drawn()) EXPECT_FLOAT_EQ(shadow.matrix[3].x, 2);

    MeshRendererTrail& single = Make(1);
    engine.RunFrame();
    Move(single.GetTransform(), 90);
    // The first trail is still in the scene, so the single shadow is read from the end of the
    // list.
    const Graphics::Submission& last = Drawn().back();
    EXPECT_NEAR(last.matrix[3].x, single.GetTransform().Position().x - speed, 0.02f);
    EXPECT_THAT(last.properties.GetColor("_Color"), IsColor("#FF0000", 0.01f));
}

TEST_F(Trail, KeepsItsLastRecordWhenTheClockStands) {
    MeshRendererTrail& trail = Make(2);
    Move(trail.GetTransform(), 10);
    Time::SetScale(0);
    Move(trail.GetTransform(), 90);
    EXPECT_EQ(Drawn().size(), 2u);
    EXPECT_GE(trail.RenderData().Records().Count(), 1);
    // With the clock stopped no time passes between records, and a division by that difference
    // would show up here as a value that is not finite.
    for (const Graphics::Submission& shadow : Drawn()) EXPECT_TRUE(std::isfinite(shadow.matrix[3].x));
    // The factor is not clamped: 1 + (3 - 1) * 1.5 = 4, beyond the second matrix.
    EXPECT_EQ(MeshTrail::MatrixLerp(Matrix4(1), Matrix4(3), 1.5f), Matrix4(4));
}

}  // namespace
}  // namespace Varkel
