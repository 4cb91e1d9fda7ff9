/*
 * Checks what can be done to a character's body: cutting, splitting, melting, stretching, posing,
 * swapping its model and going limp. The `Body` fixture spawns an enemy, lets it settle and gives
 * the tests its cutter; those that cut must enter cut mode first. Results are read from the
 * geometry that is shown, from distances between bodies and from who owns a body. The tests
 * outside the fixture make their own arena, since they load sample characters instead.
 */
#include "characters/body/character_cutter.h"
#include "characters/body/character_melting_module.h"
#include "characters/body/character_positioner.h"
#include "characters/body/character_stretcher_module.h"
#include "characters/character/model_swappers.h"
#include "characters/driver/ragdoll_transition.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/ragdoll/muscle.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/test_arena.h"

namespace Varkel::Kolvark {
namespace {

// Has no normal and so describes no real plane; passed as the backup where only the main plane
// should count.
constexpr Plane kNoPlane{kZero, 0};

// The distance is the negated height, so points above `height` are on the positive side, which is
// the side a cut keeps.
Plane Above(float height) {
    return {kUp, -height};
}

class Body : public testing::Test, public TestArena {
protected:
    // Fields are set up before the constructor's body runs, so the enemy already exists and has
    // half a second to settle.
    Body() { RunSeconds(0.5f); }

    // The bone may be at any depth below the rig, but it must exist: the result is used unchecked.
    MeshRenderer& Segment(const std::string& bone) const {
        return *enemy.GetTransform().Find("Rig/**/" + bone + "/Segment")->GetComponent<MeshRenderer>();
    }

    /// The height of the lowest vertex of the segments that are shown.
    float Bottom() const {
        // Stays infinite when no segment is shown, so a test that expects a height fails then.
        float lowest = kInfinity;
        for (const MeshRenderer* renderer : enemy.GetComponentsInChildren<MeshRenderer>()) {
            // Bones have mesh renderers too and would otherwise count as part of the flesh.
            if (!renderer->Enabled() || renderer->GetSceneObject().HasTag("hc_bone")) continue;
            for (const Vector3& vertex : renderer->mesh->vertices)
                lowest = std::min(lowest, renderer->GetTransform().TransformPoint(vertex).y);
        }
        return lowest;
    }

    HoldableCharacter& enemy = SpawnEnemy();
    const CharacterBodyReferences& parts = enemy.bodyReferences;
    CharacterCutter& cutter = CharacterCutter::GetOrCreate(enemy);
};

TEST_F(Body, CutModeHasOneOwnerAndCutsOnlyThisCharactersMeshes) {
    // Owners are told apart by address; the value of this variable does not matter.
    const int stranger = 0;
    const SceneObject& skull = enemy.GetTransform().Find("Rig/Hip/Head/Head")->GetSceneObject();
    ASSERT_TRUE(cutter.SwitchToCutMode(this, /*showBones=*/true));
    // `||` goes on only after a false result, so the check passes only if all three calls ran and
    // were refused.
    EXPECT_FALSE(cutter.SwitchToCutMode(&stranger, false) || cutter.SwitchToNormalMode(&stranger) ||
                 cutter.FinishGame(&stranger));
    EXPECT_TRUE(skull.ActiveSelf() && !parts.HipMeshRenderer()->Enabled());
    EXPECT_EQ(parts.Hip().Drag(), 2);

    // Counted on the shared asset before and after: a cut written into it would show on every
    // character that uses the mesh.
    const int uncut = Assets::Load<Mesh>("meshes/characters/segments/torso").VertexCount();
    // This plane lies below the whole body, so there is nothing to cut and the call says so.
    EXPECT_FALSE(cutter.Cut(Above(-5), false));
    EXPECT_TRUE(cutter.Cut(Above(2.8f), false));
    EXPECT_NEAR(Bottom(), 2.8, 2e-3);
    EXPECT_FALSE(Segment("LeftShin").Enabled());
    EXPECT_EQ(Assets::Load<Mesh>("meshes/characters/segments/torso").VertexCount(), uncut);

    ASSERT_TRUE(cutter.SwitchToNormalMode(this));
    EXPECT_TRUE(!skull.ActiveSelf() && parts.HipMeshRenderer()->Enabled() && !Segment("Hip").Enabled());
    // Another owner may take over once the first has gone back to normal mode, and the shin that
    // was cut away is whole again.
    ASSERT_TRUE(cutter.SwitchToCutMode(&stranger, false));
    EXPECT_TRUE(Segment("LeftShin").Enabled());
}

TEST_F(Body, ASegmentLeavesTheCharacterOnlyWhenItsBoneIsCutAway) {
    cutter.SwitchToCutMode(this, false);
    // Disconnecting is allowed here too, but this cut only trims the lower leg. The leg keeps its
    // owner, which shows that the flag alone does not detach anything.
    cutter.Cut(Above(0.7f), /*allowDisconnect=*/true);
    EXPECT_EQ(HoldableCharacter::TryGetCharacter(&parts.LeftLeg()), &enemy);
    cutter.Cut(Above(4.3f), /*allowDisconnect=*/true);
    EXPECT_EQ(HoldableCharacter::TryGetCharacter(&parts.Head()), nullptr);
    enemy.Die();
    // Thrown hard, the head would drag the body along or be held back if a joint still tied them
    // together.
    parts.Head().SetVelocity({30, 5, 0});
    RunSeconds(1);
    EXPECT_GT(Distance(parts.Head().Position(), parts.Hip().Position()), 5);
}

TEST_F(Body, ACutsEffectSitsOnTheCutUntilItCools) {
    ReusableReference effect(&Assets::Load<AReusableItem>("templates/effects/bubbles"));
    cutter.SwitchToCutMode(this, false);
    cutter.Cut(Above(4.3f), effect, 0.5f, false);
    EXPECT_NEAR(effect.CurrentItem()->GetTransform().Position().y, 4.3, 1e-3);
    RunSeconds(0.3f);
    // All that is left lies above 4.3, so this plane touches nothing. The call comes 0.3 seconds
    // after the cut, within the 0.5 passed in, and does not end the effect.
    cutter.Cut(Above(0), effect, 0.5f, false);
    RunSeconds(3);
    // Waiting alone does not end it either; it takes a further call that cuts nothing once the 0.5
    // seconds are over.
    EXPECT_TRUE(effect.HasItem());
    cutter.Cut(Above(0), effect, 0.5f, false);
    RunSeconds(3);
    EXPECT_FALSE(effect.HasItem());
}

TEST_F(Body, SplitsInTwoWithTheFarLimbsGoingToTheNewBody) {
    cutter.SwitchToCutMode(this, false);
    // The plane runs a little to the right of the hip's centre: it still goes through the mesh,
    // while the centre stays with the old body.
    Rigidbody* half = cutter.Cut2Pieces(Plane::FromNormalAndPoint(kRight, parts.Hip().Position() + kRight * 0.1f),
                                        parts.Hip(), kNoPlane);
    ASSERT_NE(half, nullptr);
    EXPECT_GT(half->GetComponentInChildren<MeshRenderer>()->GetBounds().Min().x, parts.Hip().Position().x);
    half->SetVelocity({40, 0, 0});
    RunSeconds(2);
    EXPECT_GT(Distance(half->Position(), parts.Hip().Position()), 4);
    // The right leg must have followed the thrown half and the left leg stayed with the hip, each
    // within the length of its joint.
    EXPECT_LT(Distance(half->Position(), parts.RightLeg().Position()), 1.4f);
    EXPECT_LT(Distance(parts.Hip().Position(), parts.LeftLeg().Position()), 1.4f);
    EXPECT_LT(parts.Hip().Position().y, 1);
}

TEST_F(Body, APieceThatFallsOffTheFloorIsSwitchedOffOnlyOnceItIsWellUnderIt) {
    enemy.GetTransform().SetPosition(enemy.GetTransform().Position() + Vector3(28, 0, 0));  // By the floor's edge.
    RunSeconds(0.2f);
    cutter.SwitchToCutMode(this, false);
    Rigidbody* half = cutter.Cut2Pieces(Plane::FromNormalAndPoint(kRight, parts.Hip().Position() + kRight * 0.1f),
                                        parts.Hip(), kNoPlane);
    ASSERT_NE(half, nullptr);
    const MeshRenderer& halfMesh = *half->GetComponentInChildren<MeshRenderer>();
    // The piece is the right half of the hip with the right leg below it.
    const Vector3 hip = parts.Hip().Position();
    std::vector<Rigidbody*> thrown{half};
    // Picks the bodies to the right of the hip and below it. They get the same push as the half,
    // so that the leg does not hold it back.
    for (const Muscle& muscle : enemy.ragdoll->puppet->Muscles()) {
        if (muscle.body->Position().x > hip.x && muscle.body->Position().y < hip.y) thrown.push_back(muscle.body.Get());
    }
    for (Rigidbody* body : thrown) body->SetVelocity({20, 5, 0});
    // The count limits the wait to five seconds, so a piece that never falls fails the check below
    // instead of hanging the test.
    for (int tenth = 0; tenth < 50 && half->Position().y > -10; ++tenth) RunSeconds(0.1f);
    ASSERT_LT(half->Position().y, -10);  // Off the floor, falling, and still in play.
    EXPECT_TRUE(half->Enabled() && halfMesh.Enabled() && Segment("RightShin").Enabled());

    for (int tenth = 0; tenth < 100 && half->Enabled(); ++tenth) RunSeconds(0.1f);
    constexpr float kFloorBottom = -2;  // Of the arena.
    // The height is looked at every tenth of a second, so the piece may have fallen a little past
    // the limit of -22 when it is seen to be off; down to -25 is accepted.
    EXPECT_LT(half->Position().y, kFloorBottom - 20);
    EXPECT_GT(half->Position().y, kFloorBottom - 23);
    EXPECT_FALSE(half->Enabled() || halfMesh.Enabled());
    // The leg held by the piece went with it; the half left on the floor stays as it was.
    EXPECT_FALSE(parts.RightLeg().Enabled() || Segment("RightShin").Enabled());
    EXPECT_TRUE(parts.Hip().Enabled() && parts.LeftLeg().Enabled() && Segment("LeftShin").Enabled());
    EXPECT_GT(parts.Hip().Position().y, -1);
    const float stopped = half->Position().y;
    RunSeconds(1);
    // An exact comparison, since a body that is switched off must not move at all.
    EXPECT_EQ(half->Position().y, stopped);
}

TEST_F(Body, ASplitFallsBackOnTheBackupPlanesAndLeavesNothingBehindWhenBothMiss) {
    cutter.SwitchToCutMode(this, false);
    // Neither plane meets the body. The checks that follow make sure that the failed split left no
    // new object and did not stun the enemy.
    EXPECT_EQ(cutter.Cut2Pieces(Above(20), parts.Hip(), kNoPlane), nullptr);
    EXPECT_EQ(enemy.GetTransform().FindDescendant("new bone"), nullptr);
    EXPECT_FALSE(enemy.ragdoll->Stunned());
    // The main plane still misses, so a result can only come from the backup.
    EXPECT_NE(cutter.Cut2Pieces(Above(20), parts.Hip(), Plane{kForward, -2.68f}), nullptr);
    EXPECT_NE(cutter.Cut2Pieces(Above(20), parts.Head(), Plane{kForward, 0}), nullptr);
}

TEST_F(Body, MeltsFromTheFeetUpTenTimesASecond) {
    CharacterMeltingModule melting;
    melting.meltSpeed = 2.5f;
    melting.characterHeight = 8;
    // Frozen and without its animator the enemy keeps its pose, so the lowest point changes
    // through melting alone.
    enemy.Freeze(true);
    enemy.GetAnimator().SetEnabled(false);
    melting.Init(enemy, Player().GetTransform());
    for (int step = 0; step < 50; ++step) {
        melting.Melt();
        RunSteps(1);
    }
    EXPECT_NEAR(melting.CurrentMelting(), 0.475, 0.03);
    // Melting is a share of the height, counted from one unit below zero: at 0.475 the lowest
    // vertex should be at 8 * 0.475 - 1 = 2.8.
    EXPECT_NEAR(Bottom(), 8 * melting.CurrentMelting() - 1, 0.01);
}

TEST_F(Body, IsStretchedUntilEnoughLimbsAreLetGo) {
    CharacterStretcherModule rack;
    rack.springJointProperties.tearLimit = 1;
    rack.magnitude = 20;
    rack.hipPos = {0, 6, 0};
    rack.leftHandPos = {-3, 8, 0};
    rack.rightHandPos = {3, 8, 0};
    rack.leftLegPos = {-2, 3.5f, 0};
    rack.rightLegPos = {2, 3.5f, 0};
    // Two limbs have to be let go: the right hand alone must not finish the rack, and the left leg
    // then does.
    rack.bodyPartCountToReleaseCharacter = 2;
    int finishes = 0;
    enemy.ragdoll->MakeItRagdoll();
    rack.Init(enemy, Player().GetTransform(), [&] { ++finishes; });
    for (int step = 0; step < 100; ++step) {
        rack.FUpdate();
        RunSteps(1);
    }
    auto& wrist = *parts.LeftHand().GetComponent<ConfigurableJoint>();
    EXPECT_THAT(parts.LeftHand().Position(), IsNear(rack.leftHandPos, 0.5f));
    EXPECT_GT(wrist.Gap(), 0.5f);
    EXPECT_TRUE(parts.Hip().FrozenRotation().x);

    rack.Release(parts.RightHand());
    EXPECT_EQ(finishes, 0);
    // A body further down the leg is passed here, and it has to count as that leg.
    rack.Release(*parts.LeftLeg().GetTransform().GetChild(0).GetComponent<Rigidbody>());
    EXPECT_EQ(finishes, 1);
    RunSeconds(1);
    // The left hand was never released by name; finishing lets go of what is still held, so its
    // stretched joint closes again.
    EXPECT_LT(wrist.Gap(), 0.1f);
    EXPECT_FALSE(parts.Hip().FrozenRotation().x);
}

TEST_F(Body, IsPosedByMarkersAndThenFrozen) {
    const auto marker = [](Vector3 position) -> Transform& {
        Transform& transform = SceneObject::Create().GetTransform();
        transform.SetPosition(position);
        return transform;
    };
    CharacterPositioner poser;
    poser.speed = 20;
    poser.headPos = marker({5, 7, 0});
    poser.leftArmPos = marker({3.6f, 6.8f, 0});
    poser.rightArmPos = marker({6.4f, 6.8f, 0});
    poser.leftLegPos = marker({4.4f, 4.6f, 0});
    poser.rightLegPos = marker({5.6f, 4.6f, 0});
    poser.Init(enemy);
    for (int step = 0; step < 100; ++step) {
        poser.Update();
        RunSteps(1);
    }
    // `Update` is no longer called from here on, so the second that follows shows that the pose
    // holds by itself.
    CharacterPositioner::SetKinematic(enemy);
    RunSeconds(1);
    EXPECT_THAT(parts.Head().Position(), IsNear({5, 7, 0}, 0.4f));
    EXPECT_THAT(parts.RightLeg().Position(), IsNear({5.6f, 4.6f, 0}, 0.4f));
}

TEST(ModelSwapper, MovesThePuppetToTheOtherRigAndReportsMeshesThatDoNotMatch) {
    TestArena arena;
    auto& swapper = arena.Spawn<CompileTimePuppetModelSwapper>("samples/characters/two_models");
    const HoldableCharacter& enemy = *swapper.chr;
    swapper.Switch();
    // The missing meshes are reported, yet the switch goes ahead: the hip mesh and the animator
    // now belong to the second rig, while the pupil has no counterpart.
    EXPECT_EQ(swapper.ErrorDescription, "Couldn't find new skinned mesh renderers. Did you correctly enter prefix?");
    EXPECT_EQ(enemy.bodyReferences.HipMeshRenderer()->GetSceneObject().Name(), "BotHipSkin");
    EXPECT_FALSE(enemy.bodyReferences.EyePupilMeshRenderer());
    EXPECT_EQ(&enemy.GetAnimator().GetTransform(), swapper.second.Get());

    // With a stun that never ends the body collapses. The second rig's head coming down with it
    // shows that the puppet now moves that rig.
    enemy.ragdoll->ApplyStun(kInfinity);
    arena.RunSeconds(2);
    EXPECT_LT(swapper.second->FindDescendant("Head")->Position().y, 1.5f);
    swapper.Switch();
    EXPECT_EQ(enemy.bodyReferences.HipMeshRenderer()->GetSceneObject().Name(), "HipSkin");
}

TEST(ModelSwapper, SwapsOnItsKeyWhereTheCharacterStands) {
    TestArena arena;
    auto& swapper =
        arena.Spawn<RuntimePuppetModelSwapper>(R"({ "extends": "samples/characters/two_models", "components": {
        "CompileTimePuppetModelSwapper": null, "RuntimePuppetModelSwapper": { "first": "Rig", "second": "Bot", "ActivationKey": "Space" } },
        "children": { "Bot": { "animator": "animations/characters/figure" } } })");
    // The walk takes the character away from where it was spawned, so a swap that put the new
    // model back at the start would be noticed.
    swapper.chr->SetMoveInput({0, 1});
    arena.RunSeconds(2);
    swapper.chr->SetMoveInput({0, 0});
    const Vector3 before = swapper.chr->ragdoll->HipPosition();
    Engine::Get<Input>().PressKey(Key::Space);
    arena.RunSeconds(0.5f);
    EXPECT_EQ(swapper.Current(), swapper.second.Get());
    EXPECT_THAT(swapper.second->FindDescendant("Hip")->Position(), IsNear(before, 0.7f));
}

TEST(RagdollTransition, FallsAndBlendsBackIntoItsPoseUnlessInterrupted) {
    TestArena arena;
    auto& rig = arena.Spawn<RagdollTransition>("samples/characters/plain_rig");
    const Transform& top = *rig.GetTransform().FindDescendant("Top");
    const Transform& base = *rig.GetTransform().FindDescendant("Base");
    arena.RunSeconds(0.2f);
    rig.SetRagdollEnabled(true, 0);
    arena.RunSeconds(3);
    EXPECT_LT(top.Position().y, 1);

    rig.SetRagdollEnabled(false, 0.5f);
    arena.RunSeconds(0.2f);
    // Interrupts the blend 0.2 seconds into its 0.5. A second later it would long be over, so an
    // animator that is still off shows that the old blend did not finish.
    rig.SetRagdollEnabled(true, 0);
    arena.RunSeconds(1);
    EXPECT_FALSE(rig.animator->Enabled());

    rig.SetRagdollEnabled(false, 0.5f);
    arena.RunSeconds(1);
    EXPECT_TRUE(rig.animator->Enabled());
    // Top and base are upright again, about 1.9 apart in height, after a blend that was left to
    // run its course.
    EXPECT_NEAR(top.Position().y - base.Position().y, 1.9, 0.15);
}

}  // namespace
}  // namespace Varkel::Kolvark
