/*
 * Checks the life of scene objects: the order of hooks, destruction and collection, references,
 * events, transforms, time and timers. The descriptions of the probe types come first, then
 * MakeProbe, which most tests use to put a Probe on a new object. Tests set onHook to act from
 * within a hook, run frames, and compare the journal that Probe::Take hands over. Destroyed
 * objects stay readable until a collection, and several tests depend on that.
 */
#include "platform/reflect/describe.h"
#include "platform/scene/probe.h"

namespace Varkel {

VARKEL_FIELDS(ProbeAsset, numbers, names, next);
// runTimeOnly is not listed here, and neither are the enables of ProbeAsset or the onHook of
// Probe.
VARKEL_FIELDS(Probe::Module, target, speed);
VARKEL_DESCRIBE(Probe) {
    VARKEL_STORE(count, mood, color, curve, other, asset, later, module, modules, pressed);
    VARKEL_METHODS(SetCount);
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// On an active object the probe gets Create and Enable before this returns, too early for an
// onHook set afterwards. To act on those two, a test has to start with an inactive object or
// parent.
Probe& MakeProbe(std::string name, Transform* parent = nullptr) {
    return SceneObject::Create(std::move(name), parent).AddComponent<Probe>();
}

TEST(Hooks, RunInTheOrderOfTheFrame) {
    TestEngine engine;
    // As long as one physics step, so the frame holds exactly one Step.
    engine.frameSeconds = 0.02f;
    Probe& a = MakeProbe("A");
    MakeProbe("B", &a.GetTransform()).SetEnabled(false);
    EXPECT_THAT(Probe::Take(), ElementsAre("A.Create", "A.Enable", "B.Create", "B.Enable", "B.Disable"));

    // Destroy waits for the end of the frame, so A still goes through all of it. B is already
    // disabled and gets Destroy without a second Disable.
    a.GetSceneObject().Destroy();
    engine.RunFrame();
    EXPECT_THAT(Probe::Take(),
                ElementsAre("A.First", "A.Step", "A.Frame", "A.Late", "A.Disable", "A.Destroy", "B.Destroy"));
    EXPECT_THAT(Scene::Roots(), IsEmpty());
}

TEST(Hooks, CreationWaitsForActivationAndMayUndoIt) {
    TestEngine engine;
    SceneObject& object = SceneObject::Create("A");
    object.SetActive(false);
    // Switches the object off from within Create, in the middle of its activation, so Enable must
    // not follow. For any other hook it asks for the active state that the object already has.
    object.AddComponent<Probe>().onHook = [&](auto hook) { object.SetActive(hook != "Create"); };
    EXPECT_THAT(Probe::Take(), IsEmpty());

    object.SetActive(true);
    engine.RunFrame();
    EXPECT_THAT(Probe::Take(), ElementsAre("A.Create"));
    // Create is not repeated: the second activation goes straight to Enable.
    object.SetActive(true);
    EXPECT_THAT(Probe::Take(), ElementsAre("A.Enable"));
}

TEST(Hooks, AnyOfThemMayDestroyTheParentOfItsObject) {
    for (const std::string fatal : {"Create", "Enable", "First", "Step", "Frame", "Late", "Disable", "Destroy"}) {
        TestEngine engine;
        SceneObject& parent = SceneObject::Create();
        // Holds back Create and Enable until onHook is set, so that these two can be fatal as
        // well.
        parent.SetActive(false);
        Probe& probe = MakeProbe("A", &parent.GetTransform());
        probe.onHook = [&](auto hook) { hook == fatal ? parent.DestroyImmediate() : void(); };
        parent.SetActive(true);
        engine.RunFrames(3);
        // Sets off Disable and Destroy for the rounds that wait for them. In the other rounds the
        // object is already gone, and destroying it again must not send a second Destroy.
        probe.GetSceneObject().DestroyImmediate();

        EXPECT_TRUE(parent.IsDestroyed()) << fatal;
        EXPECT_EQ(std::ranges::count(Probe::Take(), "A.Destroy"), 1) << fatal;
        // Comes after the last use of parent and probe, which are plain references and must not be
        // used once collected.
        Engine::Current().RequestCollection();
        engine.RunFrames(2);
        EXPECT_THAT(Scene::Roots(), IsEmpty()) << fatal;
    }
}

TEST(Hooks, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    TestEngine engine;
    MakeProbe("A", &SceneObject::Create("Top").GetTransform()).onHook = [](auto hook) {
        if (hook == "Frame") throw InvalidOperationError("oops");
    };
    engine.RunFrame();
    EXPECT_EQ(engine.TakeErrors("oops (in Varkel.Probe of \"Top/A\")"), 1);
    EXPECT_EQ(Probe::Take().back(), "A.Late");
}

TEST(Ref, IsReadableUntilCollectedAndNeverNamesASuccessor) {
    TestEngine engine;
    SceneObject& parent = SceneObject::Create();
    parent.GetTransform().SetPosition({1, 2, 3});
    const Ref<Probe> probe = MakeProbe("A", &parent.GetTransform());
    const Ref<ProbeAsset> owned = NewOwned<ProbeAsset>(*probe);
    probe->count = 7;

    probe->GetSceneObject().Destroy();
    // Until the frame ends, the object still counts as alive and stays a child of its parent.
    EXPECT_TRUE(probe);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 1);
    engine.RunFrame();
    EXPECT_FALSE(probe || owned);
    // Destroyed but not yet collected: the reference tests false, fields can still be read, and
    // the move below has no effect, so the position stays that of the parent.
    EXPECT_EQ(probe->count, 7);
    probe->GetTransform().SetPosition(kZero);
    EXPECT_THAT(probe->GetTransform().Position(), IsNear({1, 2, 3}));

    Engine::Current().RequestCollection();
    engine.RunFrame();
    // New probes may take over the place of the collected one, and the old reference must not come
    // alive through them.
    for (int i = 0; i < 5; ++i) MakeProbe("Successor");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->SetCount(1), NullReferenceError);
    EXPECT_THROW(Ref<Probe>()->SetCount(1), NullReferenceError);
}

TEST(Event, DispatchesASnapshotInOrderAndSkipsDestroyedOwners) {
    TestEngine engine;
    Probe &kept = MakeProbe("Kept"), &removed = MakeProbe("Removed"), &destroyed = MakeProbe("Destroyed");
    Event<int> event;
    // The handler captures the token by reference, which works because it is read only when the
    // event fires, after the assignment.
    const EventToken first = event.Add([&](int) {
        event.Remove(first);
        event.Remove(&removed, &Probe::SetCount);
        destroyed.DestroyImmediate();
    });
    for (Probe* probe : {&kept, &removed, &destroyed}) event.Renew(probe, &Probe::SetCount);
    event(1);
    event(2);
    // The first call goes by the handlers present at its start, so removed still gets 1, while
    // destroyed is skipped. The second call reaches only kept.
    EXPECT_THAT((std::array{kept.count, removed.count, destroyed.count}), ElementsAre(2, 1, 0));

    Query<int()> query;
    EXPECT_EQ(query.AskOr(9), 9);
    query.Add([] { return 1; });
    query.Add([] { return 2; });
    // With several handlers the answer of the last one counts.
    EXPECT_EQ(query(), 2);
}

TEST(Value, ThrowsWhenReadAsAnotherKind) {
    TestEngine engine;
    Probe& probe = MakeProbe("A");
    // A whole number is not converted to a float. An object, by contrast, may be read as one of
    // its base types, and an empty value gives a null object without throwing.
    EXPECT_THROW(Value(1).AsFloat(), InvalidCastError);
    EXPECT_THROW(Value(probe).AsObject<Transform>(), InvalidCastError);
    EXPECT_EQ(Value(Ref(probe)).AsObject<Behaviour>(), &probe);
    EXPECT_EQ(Value().AsObject<Probe>(), nullptr);
}

TEST(Transform, ReparentingKeepsTheWorldPoseEvenUnderAMirror) {
    TestEngine engine;
    Transform& parent = SceneObject::Create().GetTransform();
    parent.SetPose({{10, 0, 0}, Euler(0, 90, 0)});
    parent.SetLocalScale({-2, 2, 2});
    Transform& child = SceneObject::Create().GetTransform();
    child.SetPose({{14, 2, -6}, Euler(20, 30, 0)});

    child.SetParent(&parent);
    // The child is (4, 2, -6) from the parent. Undoing the turn by 90 about y gives (6, 2, 4), and
    // dividing by (-2, 2, 2) gives (-3, 1, 2).
    EXPECT_THAT(child.LocalPosition(), IsNear({-3, 1, 2}));
    EXPECT_THAT(child.Rotation(), IsTurnedLike(Euler(20, 30, 0)));
    EXPECT_THAT(child.LossyScale(), IsNear(kOne));
    // The child is already below the parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(&child), ArgumentError);

    // Moving the parent must change the child's version too, although nothing was set on the child
    // itself.
    const uint32_t version = child.WorldVersion();
    parent.Translate(kUp);
    EXPECT_NE(child.WorldVersion(), version);
    EXPECT_THAT(child.Position(), IsNear({14, 3, -6}));
}

TEST(Time, PhysicsStepsFollowScaledTime) {
    TestEngine engine;
    std::vector<float> steps;
    MakeProbe("A").onHook = [&](auto hook) { hook == "Step" ? steps.push_back(Time::Delta()) : void(); };
    engine.RunSeconds(1);
    EXPECT_EQ(steps, std::vector(50, 0.02f));

    Time::SetScale(0);
    engine.RunSeconds(1);
    EXPECT_EQ(steps.size(), 50u);
    EXPECT_NEAR(Time::UnscaledNow(), 2, 1e-4);

    steps.clear();
    Time::SetScale(0.5f);
    Time::SetPhysicsDelta(0.01f);
    engine.RunSeconds(1);
    // One second at half speed is 0.5 of game time, which holds 50 steps of 0.01. Inside a step,
    // Delta is the step length, not scaled again.
    EXPECT_EQ(steps, std::vector(50, 0.01f));
}

TEST(Timers, WaitsEndWithTheirObjectWhileDelayedCallsGoOn) {
    TestEngine engine;
    Probe& probe = MakeProbe("A");
    std::string calls;
    // At half speed, waits in game time take twice as long: "game" comes after 1 real second,
    // behind "real" at 0.6, and "never" would be due at 1.8.
    Time::SetScale(0.5f);
    probe.After(0.5f, [&] { calls += "game "; });
    probe.AfterRealSeconds(0.6f, [&] { calls += "real "; });
    probe.NextFrame([&] { calls += "next "; });
    probe.AtEndOfFrame([&] { calls += "end "; });
    probe.After(0.9f, [&] { calls += "never "; });
    probe.InvokeRepeating("Tick", 0.75f, 0.25f, [&] { calls += "tick "; });
    engine.RunSeconds(1.2f);
    // At 1.2 seconds this ends the pending wait for good; activating the object later does not
    // revive it. The repeating call goes on and ticks at 1.5 and 2 seconds.
    probe.GetSceneObject().SetActive(false);
    engine.RunSeconds(1);
    probe.CancelInvoke("Tick");
    probe.GetSceneObject().SetActive(true);
    engine.RunSeconds(2);
    EXPECT_EQ(calls, "next end real game tick tick ");
}

}  // namespace
}  // namespace Varkel
