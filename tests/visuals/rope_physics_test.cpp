/*
 * Builds a rope of three links and checks how they are laid, joined, laid anew and protected from
 * unfit input. The constructor runs after the members are set up, so the engine and the rope exist
 * before the links are made. Links start at x = 0, 2 and 4, and each hinge ties one link's far end
 * to the next body.
 */
#include "visuals/rope/rope_physics.h"

#include "platform/physics2d/colliders_2d.h"
#include "platform/physics2d/joint_2d.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

struct RopeLinks : testing::Test {
    RopeLinks() { rope.Construct(3); }

    TestEngine engine;
    RopePhysics& rope = engine.Add<RopePhysics>();
};

TEST_F(RopeLinks, AreLaidEndToEndAndReusedWhenAdoptedAgain) {
    // Hands the rope its own links back. The count of four components below shows that nothing was
    // added a second time.
    rope.Construct(rope.linkTransforms);
    const Transform& middle = *rope.linkTransforms.at(1);
    EXPECT_THAT(middle.Position(), IsNear({2, 0, 0}));
    EXPECT_THAT(middle.Up(), IsNear(kRight));
    EXPECT_EQ(middle.GetSceneObject().Components().size(), 4u);
    EXPECT_EQ(rope.linkCapsules[1]->Size(), Vector2(1, 2));
    // A link's transform stands at its start, so the capsule of length 2 is centred 1 further
    // along.
    EXPECT_EQ(rope.linkCapsules[1]->Offset(), Vector2(0, 1));
    ASSERT_EQ(rope.linkHinges.size(), 2u);
    EXPECT_EQ(rope.linkHinges[1]->Anchor(), Vector2(0, 2));
    EXPECT_EQ(rope.linkHinges[1]->ConnectedBody(), rope.linkBodies[2].Get());
}

TEST_F(RopeLinks, StayJoinedAfterBeingLaidAnew) {
    engine.RunSeconds(0.5f);
    // Three links need four points. The middle link now runs from (0, -1) to (0, -4), pointing
    // down, with length 3 instead of 2.
    rope.UpdatePoints(std::vector<Vector2>{{0, 0}, {0, -1}, {0, -4}, {0, -5}}, 0.5f);
    EXPECT_THAT(rope.linkTransforms[1]->Rotation(), IsTurnedLike(Euler(0, 0, 180)));
    rope.linkBodies[0]->SetBodyType(RigidbodyType2D::Kinematic);
    engine.RunSeconds(1);
    // The hinge must have moved with the new length: an anchor still at 2 would pull this link up
    // to y = -3.
    EXPECT_THAT(rope.linkTransforms[2]->Position(), IsNear({0, -4, 0}, 0.05f));
}

TEST_F(RopeLinks, RefuseWhatDoesNotFit) {
    rope.UpdatePoints(std::vector<Vector2>(3), 1);
    EXPECT_EQ(engine.TakeErrors("array size wont match"), 1);
    rope.UpdatePoints(std::vector<Vector2>(4), 0);
    EXPECT_EQ(engine.TakeErrors("thickness cannot be less or equal than 0"), 1);
    rope.useExternalTransforms = true;
    rope.Construct(5);
    EXPECT_EQ(engine.TakeErrors("external transform mode"), 1);
    // The refused call left the three links in place; five links would end at x = 8.
    EXPECT_THAT(rope.linkTransforms.back()->Position(), IsNear({4, 0, 0}));
}

}  // namespace
}  // namespace Varkel
