/*
 * Puts a jointed figure through standing, running, dying, throwing, dragging, cutting and cloning,
 * and judges it by the extremes that its bodies reach. The fixture's Run steps the physics and
 * widens running records of top speed, joint gap, drift and space covered after each step. Those
 * records outlive a Run, so a test that measures one phase first lets the figure settle, then
 * calls ResetRecords, then runs the phase. The last two tests do without the fixture: they build
 * the same seeded scene twice, varying only memory layout or thread count, and compare the final
 * poses for equality.
 */
#include "platform/ragdoll/puppet.h"

#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/physics_fixture.h"
#include "support/figure.h"

namespace Varkel {
namespace {

// Members are built in the order they are declared, so the figure exists before the reference to
// its puppet is bound, and the floor is added last, in the constructor's body. The records start
// at zero, and a test that never calls ResetRecords judges everything from its first step on.
class Ragdoll : public PhysicsTest {
protected:
    Ragdoll() { Floor(); }

    /// Runs steps, keeping track of the worst that happens to the figure.
    void Run(
        int steps, const std::function<void(int step)>& before = [](int) {}) {
        // An ASSERT that fails here leaves only Run, not the test that called it, so the checks
        // after the call still execute, on records that stop at the failing step.
        for (int step = 0; step < steps; ++step) {
            // The callback acts before the step, so what it writes to a body or to the puppet's
            // state is already in force when that step is simulated and measured.
            before(step);
            Step();
            for (const Muscle& muscle : puppet.Muscles()) {
                ASSERT_TRUE(IsFinite(muscle.body->Position()));
                topSpeed = std::max(topSpeed, Length(muscle.body->Velocity()));
                reach.Encapsulate(muscle.body->WorldCenterOfMass());
                // The hip has no parent and so no joint gap to measure; the index is tested first
                // so that its joint is not touched. A joint that is switched off holds nothing
                // together, and its gap would spoil the record.
                if (muscle.ParentIndex() < 0 || !muscle.joint->Enabled()) continue;
                widestGap = std::max(widestGap, muscle.joint->Gap());
            }
            worstDrift = std::max(worstDrift, figure.Drift());
        }
    }

    void ResetRecords() {
        topSpeed = widestGap = worstDrift = 0;
        // Bounds can only grow, so they have to restart from a point the figure occupies now.
        // Starting from a fixed point would count space that the figure never visited since the
        // reset.
        reach = {puppet.Hip().body->Position()};
    }

    Figure figure;
    Puppet& puppet = figure.puppet;
    float topSpeed = 0, widestGap = 0, worstDrift = 0;
    Bounds reach{{0, 2, 0}};
};

TEST_F(Ragdoll, MusclesComeHipFirstAndAreFoundByBodyJointOrBone) {
    ASSERT_EQ(puppet.Muscles().size(), 14u);
    EXPECT_EQ(&puppet.Hip(), &figure["Hip"]);
    Muscle& forearm = figure["LeftForearm"];
    EXPECT_EQ(forearm.joint->ConnectedBody(), figure["LeftUpperArm"].body.Get());
    EXPECT_EQ(puppet.FindMuscle(*forearm.body), &forearm);
    EXPECT_EQ(puppet.FindMuscle(*forearm.joint), &forearm);
    EXPECT_EQ(puppet.FindMuscle(Ball(kZero)), nullptr);
    EXPECT_EQ(forearm.colliders.size(), 1u);
    EXPECT_THAT(forearm.body->Position(), IsNear({-1.47f, 3.25f, 0}, 0.001f));
}

TEST_F(Ragdoll, StandsStillForAMinute) {
    figure.PoseStride(0, 0);
    // One second to settle at 50 steps a second, left out of the records, then 3000 steps for the
    // minute.
    Run(50);
    ResetRecords();
    Run(3000);
    EXPECT_LT(worstDrift, 0.03);
    EXPECT_LT(topSpeed, 0.02);
    EXPECT_EQ(puppet.TargetRoot().Position(), kZero);
}

TEST_F(Ragdoll, RunsInCirclesWithoutLeavingItsRigAtAnyFrameRate) {
    for (const float frameSeconds : {1 / 30.f, 1 / 60.f, 1 / 144.f}) {
        engine.frameSeconds = frameSeconds;
        figure.Run(10, 90);
        // About one second to get up to speed, then about ten that count. The number of steps
        // follows the frame rate, so each rate covers the same time: some 300 measured steps at
        // 1/30, some 1440 at 1/144.
        Run(int(1 / frameSeconds));
        ResetRecords();
        Run(int(10 / frameSeconds));
        EXPECT_LT(worstDrift, 0.6) << frameSeconds;
        EXPECT_LT(widestGap, 0.05) << frameSeconds;
    }
}

TEST_F(Ragdoll, FallsLimpComesToRestAndGetsUp) {
    for (const Vector3& shove : {Vector3(0, 0, 8), Vector3(0, 0, -8), Vector3(8, 0, 1), Vector3(-3, 20, 5)}) {
        figure.PoseStride(shove.x, 0.5f);
        Run(30);
        figure["Head"].body->AddForce(shove, ForceMode::Impulse);
        // The state is written again before every step, so setting a state that already holds must
        // not disturb the bodies: a single nudge would keep the hip from falling asleep below.
        const auto stayDead = [&](int) { puppet.SetState(PuppetState::Dead); };
        Run(400, stayDead);
        EXPECT_LT(figure["Head"].body->WorldCenterOfMass().y, 1.2);
        EXPECT_TRUE(puppet.Hip().body->IsSleeping());  // Only after two seconds without a tremor in any body.
        ResetRecords();
        // Death lets go of the pins without overwriting the weight that the caller set, so the
        // figure can be pinned again on revival.
        EXPECT_EQ(puppet.pinWeight, 1);

        // Brings the rig to where the body lies, at ground height, so that the figure rises on the
        // spot. Left where it was, the rig would drag the body across the floor and raise the top
        // speed checked below.
        puppet.TargetRoot().SetPosition(WithY(puppet.Hip().body->Position(), 0));
        Run(60, [&](int) { puppet.SetState(PuppetState::Alive); });
        EXPECT_LT(figure.Drift(), 0.1);
        EXPECT_LT(topSpeed, 25);
    }
}

TEST_F(Ragdoll, UnpinnedItFallsFreelyButHoldsItsPose) {
    // High enough that a second of falling ends well above the floor, so no contact disturbs the
    // speed or the pose.
    puppet.Teleport({{0, 90, 0}});
    puppet.pinWeight = 0;
    figure.PoseStride(kPi / 2, 1);
    Run(50);
    EXPECT_NEAR(puppet.Hip().body->Velocity().y, -22.6, 0.5);  // A second of gravity, less drag.
    // Skips the hip, which has no parent. Each rotation is taken relative to the parent's, so the
    // tumbling of the whole figure cancels out and only the bend of each joint is compared with
    // the animation.
    for (const Muscle& muscle : std::span(puppet.Muscles()).subspan(1)) {
        const Muscle& parent = puppet.Muscles()[muscle.ParentIndex()];
        EXPECT_THAT(Inverse(parent.body->Rotation()) * muscle.body->Rotation(),
                    IsTurnedLike(Inverse(parent.AnimatedRotation()) * muscle.AnimatedRotation(), 6));
    }
}

TEST_F(Ragdoll, TheBonesFollowTheBodiesWhileTheAnimatedPositionsDoNot) {
    puppet.SetState(PuppetState::Dead);
    Run(150);
    Muscle& head = figure["Head"];
    EXPECT_LT(head.body->Position().y, 2.5);
    EXPECT_THAT(head.Target().Position(), IsNear(head.body->GetTransform().Position(), 0.001f));
    EXPECT_THAT(head.AnimatedPosition(), IsNear({0, 3.6f, 0}, 0.001f));

    // Switching the puppet off hands the bones back to the animation: the head's bone returns from
    // the fallen body to its animated height of 3.6.
    puppet.GetSceneObject().SetActive(false);
    EXPECT_THAT(head.Target().Position(), IsNear({0, 3.6f, 0}, 0.001f));
}

TEST_F(Ragdoll, CarriedAtSpeedThroughTurnsNoJointOpens) {
    for (const char* part : {"Head", "LeftForearm", "RightHand", "RightShin", "LeftFoot"}) {
        for (const float muscleWeight : {0.f, 0.3f, 1.f}) {
            puppet.pinWeight = 0;
            puppet.muscleWeight = muscleWeight;
            Rigidbody& held = *figure[part].body;
            held.SetKinematic(true);
            ResetRecords();
            float heading = 0;
            // Carries the held part at 25 units a second, turning one way for 200 steps and back
            // for 200, while its height eases towards 9. The other bodies only trail behind, so a
            // joint too weak for the turns shows up as a gap.
            Run(400, [&](int step) {
                heading += (step < 200 ? 220 : -220) * kStep;
                const Vector3 ahead = held.Position() + Euler(0, heading, 0) * kForward * (25 * kStep);
                held.MovePosition(WithY(ahead, MoveTowards(ahead.y, 9, 12 * kStep)));
                held.MoveRotation(Slerp(held.Rotation(), Euler(0, heading, 0), 0.12f));
            });
            held.SetKinematic(false);
            EXPECT_LT(widestGap, 0.03 * Figure::kHeight) << part << " at " << muscleWeight;
        }
    }
}

TEST_F(Ragdoll, DraggedIntoFloorAndWallItStaysInOnePieceOnThisSide) {
    // The wall is 0.2 thick round z = 12.1, so its near face is at z = 12, the limit that the
    // reach is checked against.
    Box({0, 10, 12.1f}, {200, 20, 0.2f});
    for (const char* part : {"Head", "Hip", "LeftForearm", "RightShin"}) {
        SCOPED_TRACE(part);
        // The same figure serves for each part, so full weights and 200 steps let it recover from
        // the last drag before the next begins.
        puppet.pinWeight = 1;
        puppet.muscleWeight = 1;
        Run(200);
        puppet.pinWeight = 0;
        puppet.muscleWeight = 0.3f;
        Rigidbody& held = *figure[part].body;
        held.SetKinematic(true);
        ResetRecords();
        Run(150, [&](int step) {
            // The goal lies beyond the wall, at z = 16, and beneath the floor, at y = -3, and
            // sways 6 to either side, so the held part is pressed into both surfaces throughout.
            const Vector3 hand(std::sin(float(step) / 10) * 6, -3, 16);
            held.MovePosition(MoveTowards(held.Position(), hand, 25 * kStep));
            held.MoveRotation(Slerp(held.Rotation(), Euler(float(step) * 2, float(step) * 3, 0), 0.12f));
        });
        // Proves that the figure was really dragged up to the wall; without this the upper limit
        // on z below could hold for a figure that never got there.
        EXPECT_GT(reach.Max().z, 11);
        EXPECT_LT(widestGap, 0.3 * Figure::kHeight);  // Limbs wedged behind the held part have to give somewhere.
        held.SetKinematic(false);
        // The records go on through these 50 steps, so the limits on reach and speed cover the
        // drag as well as the release, when wedged limbs spring free. The joints must have closed
        // again by the end.
        Run(50);
        for (const Muscle& muscle : std::span(puppet.Muscles()).subspan(1)) EXPECT_LT(muscle.joint->Gap(), 0.02);
        EXPECT_GT(reach.Min().y, 0);
        EXPECT_LT(reach.Max().z, 12);
        EXPECT_LT(topSpeed, 70);
    }
}

// At 60 units a second and 50 steps a second a body covers 1.2 units a step, six times the
// thickness of the wall, so testing for overlap at the end of each step could miss it.
TEST_F(Ragdoll, ThrownAtSixtyItStopsAtThinWallsAndTheFloor) {
    Box({0, 20, 12.1f}, {400, 60, 0.2f});
    puppet.pinWeight = 0;
    for (int round = 0; round < 24; ++round) {
        puppet.SetState(round % 2 ? PuppetState::Alive : PuppetState::Dead);
        puppet.GetSceneObject().SetActive(false);
        // Placed while inactive, so the bodies start at the new pose at rest. The start shifts by
        // 0.05 each round, so the steps end at different distances from the wall.
        puppet.TargetRoot().SetPose({{0, 8, float(round) * 0.05f}, Random().Rotation()});
        puppet.GetSceneObject().SetActive(true);
        // Integer division gives each angle to two rounds, one dead and one alive: rounds 0 and 1
        // fly level, rounds 22 and 23 at 88 degrees, almost straight down.
        const Vector3 velocity = Euler(float(round / 2) * 8, 0, 0) * kForward * 60.f;
        for (const Muscle& muscle : puppet.Muscles()) muscle.body->SetVelocity(velocity);
        Run(60);
    }
    EXPECT_GT(reach.Min().y, 0);
    EXPECT_LT(reach.Max().z, 12);
    EXPECT_LT(topSpeed, 100);
    EXPECT_LT(widestGap, 0.05 * Figure::kHeight);
}

TEST_F(Ragdoll, ASeveredLimbFallsAwayAndTheRestRunsOn) {
    figure.Run(8, 0);
    Run(25);
    puppet.Sever(figure["LeftUpperArm"].Index());
    // Locking the motions of a joint that was cut must not fasten the arm again; if it did, the
    // hand would be carried along and fail the checks on its height and distance.
    figure["LeftUpperArm"].joint->SetAllMotions(JointMotion::Locked);
    Run(150);
    Muscle& hand = figure["LeftHand"];
    EXPECT_LT(hand.body->Position().y, 0.6);
    EXPECT_GT(Distance(hand.body->Position(), puppet.Hip().body->Position()), 10);
    // The cut opens one joint only: the joints further down the arm still hold the severed piece
    // together.
    EXPECT_LT(hand.joint->Gap(), 0.02);
    EXPECT_FALSE(figure["RightUpperArm"].IsSevered());
    EXPECT_LT(figure.Drift(), 0.6);
}

TEST_F(Ragdoll, OutsideWritesStick) {
    Muscle& head = figure["Head"];
    // With both weights at zero nothing pulls the head back to the animation, so the rotation
    // written before each step has to reach the bone, without twisting the hip along.
    head.pinWeight = head.muscleWeight = 0;
    Run(30, [&](int) { head.body->SetRotation(Euler(0, 60, 0)); });
    EXPECT_THAT(head.Target().Rotation(), IsTurnedLike(Euler(0, 60, 0), 3));
    EXPECT_THAT(puppet.Hip().body->Rotation(), IsTurnedLike(kIdentity, 5));

    puppet.SetState(PuppetState::Dead);
    const std::pair<const char*, Vector3> goals[] = {{"Head", {10, 9, 0}},
                                                     {"LeftForearm", {8.6f, 8.6f, 0}},
                                                     {"RightForearm", {11.4f, 8.6f, 0}},
                                                     {"LeftShin", {9.5f, 6.6f, 0}},
                                                     {"RightShin", {10.5f, 6.6f, 0}}};
    // A speed of ten times the remaining distance covers a fifth of it in a step of 1/50 second:
    // from 1 unit away, 0.2. The parts close in on their goals and hang there against gravity.
    Run(150, [&](int) {
        for (const auto& [part, goal] : goals)
            figure[part].body->SetVelocity((goal - figure[part].body->Position()) * 10.f);
    });
    for (const auto& [part, goal] : goals) EXPECT_THAT(figure[part].body->Position(), IsNear(goal, 0.5f)) << part;
}

TEST_F(Ragdoll, KinematicModeFollowsExactlyUntilDeathAndFreezingHoldsThePose) {
    puppet.SetMode(PuppetMode::Kinematic);
    figure.Run(10, 0);
    Run(40);
    EXPECT_LT(worstDrift, 0.001);

    puppet.SetState(PuppetState::Dead);
    Run(25);
    const Vector3 falling = figure["Head"].body->Position();
    EXPECT_LT(falling.y, 3);
    puppet.SetFrozen(true);
    // Reviving a frozen puppet must not move it: the bones stay where the fall was stopped until
    // the freeze is lifted.
    puppet.SetState(PuppetState::Alive);
    Run(25);
    EXPECT_THAT(figure["Head"].Target().Position(), IsNear(falling, 0.001f));

    figure["LeftHand"].SetKinematic(true);
    // Read after the hand is made kinematic, and compared exactly later. Death frees the other
    // bodies to fall, but the setting of a single muscle outlasts both the change of state and the
    // thaw.
    const Vector3 nailed = figure["LeftHand"].body->Position();
    puppet.SetState(PuppetState::Dead);
    puppet.SetFrozen(false);
    Run(100);
    EXPECT_EQ(figure["LeftHand"].body->Position(), nailed);
    EXPECT_FALSE(figure["Head"].body->IsKinematic());
}

TEST_F(Ragdoll, EveryWayOfPlacingItCarriesTheBodiesWithoutAJolt) {
    const auto whileInactive = [](SceneObject& object, Transform& moved) {
        return [&](const Pose& pose) {
            object.SetActive(false);
            moved.SetPose(pose);
            object.SetActive(true);
        };
    };
    const std::function<void(const Pose&)> ways[] = {
        whileInactive(figure.object, figure.object.GetTransform()),
        [&](const Pose& pose) { figure.object.GetTransform().SetPose(pose); },
        whileInactive(figure.object, puppet.TargetRoot()),
        whileInactive(puppet.GetSceneObject(), puppet.TargetRoot()),
        [&](const Pose& pose) { puppet.Teleport(pose); },
    };
    Run(30);
    ResetRecords();
    Pose pose;
    // Each way moves the figure 20 units on and 100 degrees round from where the last one left it.
    // The hand is checked before any step runs, so the bodies must be carried at once. Chasing the
    // rig over 20 units would show in the top speed.
    for (const auto& place : ways) {
        pose = {pose.position + kRight * 20.f, pose.rotation * Euler(0, 100, 0)};
        place(pose);
        EXPECT_THAT(figure["RightHand"].body->Position(), IsNear(pose.TransformPoint({2.17f, 3.25f, 0}), 0.05f));
        Run(20);
    }
    EXPECT_LT(topSpeed, 0.5);
}

TEST_F(Ragdoll, TheCloneOfAFallenFigureKnowsHowToStand) {
    figure.PoseStride(1, 1);
    puppet.SetState(PuppetState::Dead);
    Run(100);
    // The copy is made while the bones lie on the ground, so the clone cannot take the pose it
    // finds them in as the one to stand in.
    Figure clone(Instantiate(figure.object, {10, 0, 0}, kIdentity));
    clone.PoseStride(0, 0);
    clone.puppet.SetState(PuppetState::Alive);
    // Steps directly, since Run would record the original figure and not the clone.
    Step(100);
    EXPECT_LT(clone.Drift(), 0.15);
    EXPECT_NEAR(clone["Head"].body->Position().y, 3.6, 0.15);
}

TEST_F(Ragdoll, ChasesAReplacedRig) {
    SceneObject& twin = Instantiate(puppet.TargetRoot().GetSceneObject(), {3, 0, 0}, kIdentity);
    puppet.SetTargetRoot(twin.GetTransform());
    // The new root alone is not enough: each muscle still aims at a bone of the old rig, so it is
    // pointed at the bone of the same name under the twin.
    for (Muscle& muscle : puppet.Muscles()) {
        muscle.SetTarget(*twin.GetTransform().FindDescendant(muscle.Target().GetSceneObject().Name()));
    }
    Run(60);
    EXPECT_THAT(figure["Head"].body->Position(), IsNear({3, 3.6f, 0}, 0.05f));
}

/// The pose of every body of every figure.
std::vector<Pose> PosesOf(const std::vector<Figure>& figures) {
    // Figure by figure and muscle by muscle, so equal runs give equal lists and two results can be
    // compared entry by entry.
    std::vector<Pose> poses;
    for (const Figure& figure : figures) {
        for (const Muscle& muscle : figure.puppet.Muscles()) poses.push_back(muscle.body->GetPose());
    }
    return poses;
}

TEST(RagdollPile, TheSameSeedGivesTheSamePosesBitForBit) {
    const auto simulate = [](int clutter) {
        TestEngine engine({.seed = 7});
        engine.Spawn(R"({"position": [0, -1, 0], "boxCollider": {"size": [60, 2, 60]}})");
        std::vector<std::vector<char>> litter;  // Gives every allocation another address.
        std::vector<Figure> figures;
        for (int i = 0; i < 6; ++i) {
            // Blocks of 16, 24, 32 bytes and so on; those whose size divides by 16 are freed
            // below, which leaves holes among the ones that stay. Any result that depends on the
            // order of addresses would then differ from the run without clutter.
            for (int n = 0; n < clutter; ++n) litter.emplace_back(16 + 8 * n);
            figures.emplace_back().puppet.Teleport({{0, 3 + 2 * i, 0}, Random().Rotation()});
            figures.back().puppet.SetState(PuppetState::Dead);
            std::erase_if(litter, [](const auto& block) { return block.size() % 16 == 0; });
        }
        engine.RunSeconds(4);
        return PosesOf(figures);
    };
    EXPECT_TRUE(simulate(0) == simulate(150));
}

TEST(RagdollCrowd, RunsTheSameBitForBitOnAnyNumberOfPhysicsThreads) {
    const auto simulate = [](int threads) {
        TestEngine engine({.seed = 7, .physicsThreads = threads});
        engine.Spawn(R"({"position": [0, -1, 0], "boxCollider": {"size": [200, 2, 200]}})");
        std::vector<Figure> figures(16);
        for (size_t i = 0; i < figures.size(); ++i) {
            // A grid of four by four, 3 units apart: figure 5 stands at x = 3, z = 3. Close enough
            // to collide as they run, so contacts between figures are part of what has to match.
            figures[i].puppet.Teleport({Vector3(float(i % 4), 0, float(i / 4)) * 3.f});
            figures[i].Run(6, 90);  // Into each other.
        }
        engine.RunSeconds(3);
        return PosesOf(figures);
    };
    EXPECT_TRUE(simulate(0) == simulate(3));
}

}  // namespace
}  // namespace Varkel
