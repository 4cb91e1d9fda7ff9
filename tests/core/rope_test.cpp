/*
 * Simulates ropes and physical lines until they hang still, then compares where their tip is drawn
 * with their length. Joints and bodies move the pieces, and the pieces act as bones of the skinned
 * mesh, so a baked mesh shows the result of both.
 */
#include "visuals/rope/rope.h"

#include "core/geometry/line_renderer_plus.h"
#include "platform/physics2d/colliders_2d.h"
#include "platform/physics2d/joint_2d.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/test_engine.h"
#include "support/test_screen.h"
#include "visuals/rope/rope_physics.h"

namespace Varkel {
namespace {

// Only the first piece gets a hinge, and the tests count on everything else hanging below it.
void PinFirstPiece(const LineRendererPlus& line) {
    line.GetPiece(0).GetSceneObject().AddComponent<HingeJoint2D>();
}

// Baking applies the current pose of the pieces. The last two vertices are the edges of the end
// row, so their mean is the middle of the tip.
Vector3 DrawnTip(const LineRendererPlus& line) {
    const std::vector<Vector3> vertices = line.Skin()->Bake().vertices;
    return (vertices.end()[-1] + vertices.end()[-2]) / 2.f;
}

TEST(Rope, HangsFromAPinAndIsDrawnWhereItHangs) {
    TestEngine engine;
    TestScreen screen({270, 480});
    engine.Spawn(R"({"components": {"Camera": {"backgroundColor": "#204060"}}})", Vector3(0, -3, -16));
    const auto& rope = engine.Spawn<Rope>("samples/core/rope");
    engine.RunFrame();
    PinFirstPiece(*rope.line);
    // Drag makes the swing die down within the ten simulated seconds.
    for (const auto& body : rope.physics->linkBodies) body->SetDrag(2);
    engine.RunSeconds(1);
    screen.Draw();
    engine.RunSeconds(9);

    EXPECT_THAT(DrawnTip(*rope.line), IsNear({0, -6, 0}, 0.15f));
    screen.Draw();
    EXPECT_GT(screen.AtWorld({0, -5, 0}).r, 0.6f);
    EXPECT_THAT(screen.AtWorld({4, 0, 0}), IsColor("#204060"));
}

TEST(Rope, ItsSettersKeepLineAndLinksTogether) {
    TestEngine engine;
    auto& rope = engine.Spawn<Rope>("samples/core/rope");
    rope.SetLinkCount(0);
    // Asking for no links still leaves one, with two points 2 apart.
    EXPECT_THAT(rope.pointPositions, testing::ElementsAre(Vector2(0, 0), Vector2(2, 0)));
    EXPECT_EQ(rope.Thickness(), 1);

    rope.SetThickness(0.5f);
    // Thickness and drawn width are different numbers: the collider becomes 0.5 wide while the
    // line is 1 wide.
    EXPECT_EQ(rope.line->Width(), 1);
    EXPECT_EQ(rope.line->GetPiece(0).GetComponent<CapsuleCollider2D>()->Size(), Vector2(0.5, 2));
}

TEST(LineRendererPlus, WithPhysicsItHangsAsAChain) {
    TestEngine engine;
    auto& line = engine.Spawn<LineRendererPlus>("samples/core/line");
    line.Initialize(std::vector<Vector2>{{0, 0}, {1, 0}, {3, 0}, {4, 0}}, 0.5f);
    const auto chain =
        line.AddPhysics({.pieceMass = 1, .thicknessMultiplayer = 0.5f, .pieceDrag = 2, .hasCollider = true});
    // The middle piece is 2 long. Half the width 0.5 gives a collider 0.25 thick, and that
    // thickness is also added to its length.
    EXPECT_EQ(chain.at(1).collider->Size(), Vector2(0.25, 2.25));
    PinFirstPiece(line);
    engine.RunSeconds(10);
    EXPECT_THAT(DrawnTip(line), IsNear({0, -4, 0}, 0.1f));
}

}  // namespace
}  // namespace Varkel
