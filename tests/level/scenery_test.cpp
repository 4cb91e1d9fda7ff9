/*
 * Puts sample scenery under simulated physics or input and checks the state it ends up in: a line,
 * posts along a path, a rope, a ragdoll, a deformable kiosk and a redirected drag. Several tests
 * load a sample level, let time pass and compare positions within a tolerance. The kiosk tests
 * share a fixture that spawns one object and drops balls on it. Two small behaviours record the
 * calls they receive, so that tests can see attachments and drags that leave no other trace.
 */
#include "core/geometry/line_3d.h"
#include "level/components/deformation/deformable_root_object.h"
#include "level/components/gameplay/drag_input_redirector.h"
#include "level/components/gameplay/ragdoll_2d.h"
#include "level/components/paths/bezier_repeater_component.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "support/near.h"
#include "support/test_level.h"

namespace Varkel {
namespace {

TEST(Line, IsSolidAndSharesOneBodyWithTheLevelsOthers) {
    TestLevel level("samples/level/paths");
    level.RunSeconds(2);
    // After two seconds a ball that fell through the line would be far below, so a height near 0.7
    // shows that the line holds it up.
    EXPECT_THAT(level.Get<Transform>("ball").Position(), IsNear({0, 0.7f, 0}, 0.1f));
    EXPECT_EQ(Scene::FindByName("line rb")->GetComponentsInChildren<Line3D>().size(), 2);
}

TEST(Repeater, YieldsAPoseForEveryFewSteps) {
    TestLevel level("samples/level/paths");
    auto& posts = level.Get<BezierRepeaterComponent::Data>("posts");
    std::vector<Pose> poses;
    // The enumerator has no current pose until the first MoveNext, so the loop advances before it
    // reads.
    for (auto walk = posts.GetEnumerator(); walk.MoveNext();) poses.push_back(walk.WorldSpaceCurrent());
    ASSERT_EQ(poses.size(), 2);
    EXPECT_THAT(poses[1].position, IsNear(posts.repeater.path->Evaluate(0, 0.75f) + Vector3(0, 0, 5)));
    EXPECT_THAT(poses[1].Forward(), IsNear(kRight));

    EXPECT_TRUE(posts.repeater.IsValid());
    // The added reference is empty, and one such entry is enough to turn a valid repeater invalid.
    posts.repeater.prefabReferences.emplace_back();
    EXPECT_FALSE(posts.repeater.IsValid());
}

TEST(Rope, SwingsItsLoadDownBelowTheHook) {
    TestLevel level("samples/level/bodies");
    // Eight seconds give the swinging time to die down, which is why a fixed resting place can be
    // expected to within 0.2.
    level.RunSeconds(8);
    EXPECT_THAT(level.Get<Transform>("bucket").Position(), IsNear({3, 2, 0}, 0.2f));
}

// Remembers whether a ragdoll has attached or released it. The drag test also uses it as a plain
// component that can be switched off.
struct Splint : Behaviour, IRagdollModule {
    VARKEL_TYPE(Splint, Behaviour);

    void AddedToRagdoll(Ragdoll2D&) override { attached = true; }
    void RemovedFromRagdoll(Ragdoll2D&) override { attached = false; }

    bool attached = false;
};

VARKEL_FIELDS(Splint);

TEST(Ragdoll2D, HoldsTheMiddleOfItsLimitsAndKeepsRelativeMotion) {
    TestLevel level("samples/level/bodies");
    level.RunSeconds(1);
    auto& ragdoll = level.Get<Ragdoll2D>("signpost");
    Rigidbody2D& arm = *ragdoll.bones[1].body;
    EXPECT_NEAR(arm.Rotation(), -30, 1);
    EXPECT_EQ(Ragdoll2D::TryGetRagdoll(arm), &ragdoll);
    EXPECT_EQ(Ragdoll2D::TryGetRagdoll(level.Get<Rigidbody2D>("hook")), nullptr);

    arm.SetVelocity({4, 0});
    // Setting the ragdoll's velocity shifts its bodies together instead of giving them one value.
    // The arm moved at 4 and keeps 2, so the other 2 was counted as motion of the whole and taken
    // away.
    ragdoll.SetVelocity({0, 0});
    EXPECT_THAT(arm.Velocity(), IsNear2({2, 0}));

    Splint& splint = ragdoll.AddModule(level.Add<Splint>());
    EXPECT_TRUE(ragdoll.GetModule<Splint>()->attached);
    ragdoll.RemoveModule(splint);
    EXPECT_FALSE(splint.attached);
    EXPECT_EQ(ragdoll.GetModule<Splint>(), nullptr);
}

// The kiosk is spawned by the initialiser of `root`, which runs after the TestLevel base is built
// and before the constructor's body. The half second therefore already passes with the kiosk in
// the level.
struct Kiosk : TestLevel {
    Kiosk() { RunSeconds(0.5f); }

    // Drops one ball from height 3 at the given x and removes it after 0.8 seconds, so that it
    // cannot touch the kiosk again during a later drop. The layer is set before any time passes,
    // so the ball has it at the moment of impact.
    void DropBall(float x, int layer = 0) {
        auto& ball = Spawn<Rigidbody>("samples/level/parts/ball", {x, 3, 0});
        ball.GetSceneObject().SetLayer(layer);
        RunSeconds(0.8f);
        ball.GetSceneObject().DestroyImmediate();
    }

    DeformableRootObject& root = Spawn<DeformableRootObject>("samples/level/parts/kiosk");
};

TEST(Deformable, DentsItsOwnMeshNearTheImpactAndOnlySoFar) {
    Kiosk level;
    auto& tin = level.root.deformables[0];
    level.DropBall(-3, Layers::Find("Character"));
    EXPECT_EQ(tin.meshVertices, tin.undeformedVertices) << "that layer does no damage";

    // Two impacts in the same place must lower the top from 1 to somewhere in 0.6 up to 0.9. The
    // lower bound checks that repeated damage stops at a limit, and the bottom at -1 must not
    // move.
    for (int i = 0; i < 2; ++i) level.DropBall(-3);
    const Bounds dented = tin.meshFilter->mesh->GetBounds();
    EXPECT_THAT(dented.Max().y, testing::AllOf(testing::Lt(0.9), testing::Ge(0.6)));
    EXPECT_NEAR(dented.Min().y, -1, 1e-3);
    // The source asset must still reach up to 1 after its copy was dented, which proves that the
    // copy deforms a mesh of its own.
    const auto& source = Assets::Load<DeformableRootObject>("samples/level/parts/kiosk");
    EXPECT_NEAR(source.deformables[0].meshFilter->mesh->GetBounds().Max().y, 1, 1e-3);
}

TEST(Deformable, ShattersWhenTheDamageReachesItsThreshold) {
    Kiosk level;
    auto& pane = level.root.breakables[0];
    int reports = 0;
    // Registered before the weak hit, so the single report expected at the end covers that hit and
    // the ball's together.
    pane.onDamageCallbacks.Add([&](const auto&, float) { ++reports; });
    // The contacts at x 1 and 3 average to 2, and an impulse of 10 then gives 10 / 5 = 2, short of
    // the threshold of 2.5. Taking the nearer contact alone would divide by 2 and give 5, which
    // would break the pane.
    pane.HandleCollision({.contacts = {{{1, 0, 0}}, {{3, 0, 0}}}, .impulse = {0, 10, 0}});
    EXPECT_FALSE(pane.Broken()) << "10 / (2 * 2 + 1) is less than 2.5";
    EXPECT_FALSE(pane.pieces[0]->GetSceneObject().ActiveSelf());

    level.DropBall(0);
    // The pieces are switched on when the pane breaks, and this second gives the first of them
    // time to fall below -2.
    level.RunSeconds(1);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(pane.meshFilter->Enabled());
    EXPECT_LT(pane.pieces[0]->GetTransform().Position().y, -2);
}

TEST(Deformable, AJointWearsOnlyUnderLoadAndThenLetsGo) {
    Kiosk level;
    auto& sign = level.root.breakableJoints[0];
    EXPECT_EQ(sign.CurrentDurability(), 30);

    // Dividing by gravity gives the sign a weight of 50 whatever the level's gravity is. Its
    // durability of 30 was untouched by the lighter load during the first half second.
    sign.body->SetMass(50 / Length(Physics::Gravity()));
    // The body may have gone to sleep while the kiosk settled, so it is woken for the new weight
    // to act on the joint.
    sign.body->WakeUp();
    // A load of 50 for 0.4 seconds wears off 20 and leaves about 10. That lasts another 0.2
    // seconds, so the 1.5 seconds below cover the break and the fall.
    level.RunSeconds(0.4f);
    EXPECT_NEAR(sign.CurrentDurability(), 30 - 0.4 * 50, 3);
    level.RunSeconds(1.5f);
    EXPECT_TRUE(sign.Broken());
    EXPECT_TRUE(sign.collider->Enabled());
    EXPECT_LT(sign.body->Position().y, -2);
}

// Writes the drag down as text: brackets for its begin and end, and for a move '-' if `list` is
// switched off at that moment or '!' if it is on.
struct DragRecorder : Behaviour, IDragHandler {
    VARKEL_TYPE(DragRecorder, Behaviour);

    void OnBeginDrag(PointerEvent&) override { calls += '('; }
    void OnDrag(PointerEvent&) override { calls += list->Enabled() ? '!' : '-'; }
    void OnEndDrag(PointerEvent&) override { calls += ')'; }

    Ref<Component> list;
    std::string calls;
};

VARKEL_FIELDS(DragRecorder, list);

TEST(DragRedirector, PassesOnOnlyDragsOfItsOrientationWithTheListSwitchedOff) {
    TestEngine engine;
    auto& redirector =
        engine.Spawn<DragInputRedirector>(R"({ "components": { "Splint": {}, "DragRecorder": { "list": ".:Splint" },
        "DragInputRedirector": { "targetComponent": ".:DragRecorder", "componentToDisable": ".:Splint", "redirectCase": "HorizontalMove" } } })");
    // For a horizontal redirector (2, 2) is a tie and does not count, (-3, 2) counts because the
    // size of x matters and not its sign, and (0, 1) is vertical. One drag gets through, hence a
    // single "(-)".
    for (const Vector2& delta : {Vector2(2, 2), Vector2(-3, 2), Vector2(0, 1)}) {
        PointerEvent event;
        event.delta = delta;
        redirector.OnBeginDrag(event);
        redirector.OnDrag(event);
        redirector.OnEndDrag(event);
    }
    EXPECT_EQ(redirector.GetComponent<DragRecorder>()->calls, "(-)");
    // The list is off only while a drag is being passed on, so it must be on again after the last
    // one ends.
    EXPECT_TRUE(redirector.componentToDisable->Enabled());
}

}  // namespace
}  // namespace Varkel
