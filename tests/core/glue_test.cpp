/*
 * Drives components that pass engine events on to game code, together with a few transform,
 * physics and query helpers. Tests spawn objects from JSON into a TestEngine, let frames or
 * seconds pass and then check the outcome. Where the order of events matters, callbacks append
 * words to one string, so a single comparison covers which calls came, how often and in what
 * sequence.
 */
#include "core/geometry/physics_extensions.h"
#include "core/glue/contact_callbacks.h"
#include "core/glue/engine_extensions.h"
#include "core/glue/notifiers.h"
#include "core/glue/on_render_notifier.h"
#include "platform/physics2d/colliders_2d.h"
#include "platform/physics3d/rigidbody.h"
#include "support/test_engine.h"
#include "support/test_screen.h"

namespace Varkel {
namespace {

// One object listens to every kind of relay, and all of them write to the same string. Being a
// Behaviour, it can be destroyed like any component, which the contact test needs.
struct Recorder : Behaviour, TriggerListener, CollisionListerner, IOnVisibleListener, OnRenderNotifier::Listener {
    std::string calls;

    void TriggerEnter(TriggerCallbacks&, Collider&) override { calls += "enter "; }
    void TriggerExit(TriggerCallbacks&, Collider&) override { calls += "exit "; }
    void CollisionEnter(CollisionCallbacks& sender, const Collision&) override {
        calls += sender.GetSceneObject().Name() + " ";
    }
    // Leaves no entry, so a body parting from the floor does not change the expected strings.
    void CollisionExit(CollisionCallbacks&, const Collision&) override {}
    void OnBecomeVisible(BecomeVisibleCallback&) override { calls += "visible "; }
    void OnBecomeInvisible(BecomeVisibleCallback&) override { calls += "invisible "; }
    void WillRenderObject(const Camera&) override { calls += "render "; }
};

TEST(Relays, PassContactsOnWhileTheirListenerLives) {
    TestEngine engine;
    auto& recorder = engine.Add<Recorder>();
    engine.Spawn(R"({"boxCollider": {"isTrigger": true}})", kUp * 3.f).AddComponent<TriggerCallbacks>().listener =
        &recorder;
    engine.Spawn(R"({"name": "floor", "boxCollider": {}})").AddComponent<CollisionCallbacks>().listener = &recorder;
    // The ball starts at height 5, falls through the trigger at 3 and lands on the floor at 0,
    // hence "enter exit floor".
    const auto dropBall = [&] {
        engine.Spawn(R"({"body": {}, "sphereCollider": {}})", kUp * 5.f);
        engine.RunSeconds(2);
    };
    dropBall();
    EXPECT_EQ(std::exchange(recorder.calls, ""), "enter exit floor ");
    // Both relays still have their listener set to the destroyed recorder. The second ball takes
    // the same path, and nothing may be recorded.
    recorder.DestroyImmediate();
    dropBall();
    EXPECT_EQ(recorder.calls, "");
}

TEST(Relays, ReportDrawingOnlyWhileInView) {
    TestEngine engine;
    TestScreen screen;
    auto& recorder = engine.Add<Recorder>();
    engine.Spawn(R"({"components": {"Camera": {}}})");
    SceneObject& box = engine.Spawn(R"({"mesh": {"box": [1, 1, 1]}})");
    box.AddComponent<BecomeVisibleCallback>().listener = &recorder;
    box.AddComponent<OnRenderNotifier>().listener = &recorder;
    // The box is first in front of the camera, then behind it. The second pass must report the box
    // invisible without another "render".
    for (float z : {5.f, -5.f}) {
        box.GetTransform().SetPosition({0, 0, z});
        engine.RunFrame();
        screen.Draw();
    }
    EXPECT_EQ(recorder.calls, "visible render invisible ");
}

TEST(Notifiers, FollowTheLifeOfTheirObject) {
    std::string calls;
    TestEngine engine;
    SceneObject& object = SceneObject::Create();
    // Late update is attached before update, yet "frame" is expected before "late": the engine's
    // phases set the order, not the order of attaching.
    object.AddComponent<LateUpdateCallback>().onLateUpdate.Add([&](auto&) { calls += "late "; });
    object.AddComponent<UpdateCallback>().onUpdate.Add([&](auto&) { calls += "frame "; });
    object.AddComponent<OnEnableDisableNotifier>().onStateChange.Add(
        [&](auto&, bool on) { calls += on ? "on " : "off "; });
    object.AddComponent<OnDestroyNotifier>().onDestroy.Add([&](auto&) { calls += "gone "; });
    object.SetActive(false);
    object.SetActive(true);
    // Destruction is deferred. The object still gets one full frame before "off gone", and the
    // second frame adds nothing.
    object.Destroy();
    engine.RunFrames(2);
    EXPECT_EQ(calls, "off on frame late off gone ");
}

TEST(EngineExtensions, DestroysChildrenFromTheLast) {
    std::string order;
    TestEngine engine;
    const auto& parent = engine.Spawn<Transform>(R"({"children": {"a": {}, "b": {}, "c": {}}})");
    for (const Transform* child : parent.Children()) {
        child->GetSceneObject().AddComponent<OnDestroyNotifier>().onDestroy.Add(
            [&](OnDestroyNotifier& sender) { order += sender.GetSceneObject().Name(); });
    }
    EngineExtensions::DestroyAllChildren(&parent);
    engine.RunFrame();
    EXPECT_EQ(order, "cba");
}

TEST(EngineExtensions, FacesAndProjectsInThePlaneOfPlay) {
    TestEngine engine;
    auto& figure = engine.Spawn<Transform>(R"({"scale": [-2, 1, 1]})");
    // Asking for right twice shows that the call sets a direction and does not toggle it. The size
    // 2 is kept and only the sign changes.
    for (bool right : {true, true, false}) {
        EngineExtensions::Look2D(figure, right);
        EXPECT_EQ(figure.LocalScale().x, right ? 2 : -2);
    }
    // The ray starts at z -10 and climbs one unit in y for each unit in z, so it meets z = 0 at y
    // = 10.
    EXPECT_THAT(EngineExtensions::PositionOnZ({{0, 0, -10}, {0, 1, 1}}, 0), IsNear({0, 10, 0}));
}

TEST(QueryLists2D, LastUntilTheNextQueryOfTheirOwnKind) {
    TestEngine engine;
    const auto& floor = engine.Spawn<Collider2D>(R"({"components": {"BoxCollider2D": {"size": [9, 1]}}})");
    const auto& ball = engine.Spawn<Collider2D>(R"({"components": {"Rigidbody2D": {}, "CircleCollider2D": {}}})", kUp);
    // Physics has to step before the ball has a contact to report.
    engine.RunSeconds(0.2f);

    const ContactPoint2DList contacts = PhysicsExtensions::GetContacts(*ball.AttachedRigidbody(), {});
    const Collider2dList first = Collider2dList::OverlapCircle({0, 0.5}, 1, kAllLayers);
    EXPECT_EQ(first.Count(), 2);
    // Turned by 90 degrees, the box is 0.1 wide and reaches from y -0.5 to 4.5 at x = 3, so it
    // meets the floor. Unturned it would float above it at y = 2.
    EXPECT_EQ(Collider2dList::OverlapBox({3, 2}, {5, 0.1}, kAllLayers, 90).Count(), 1);
    // Shifted by (3, -1), the ball's bounds lie around (3, 0), inside the floor and away from the
    // ball itself.
    const Collider2dList last = PhysicsExtensions::OverlapBoundsWithOffset(ball, {}, {3, -1});

    // Contacts are a different kind of list, so the collider queries made since then have not
    // invalidated them, unlike the first collider list.
    EXPECT_THAT(contacts[0].normal, IsNear2({0, 1}));
    EXPECT_EQ(last[0].Get(), &floor);
    EXPECT_THAT([&] { first[0]; }, testing::ThrowsMessage<InvalidOperationError>(
                                       "This instance of Varkel.Collider2dList is invalidated."));
    EXPECT_THAT([&] { last[1]; },
                testing::ThrowsMessage<IndexOutOfRangeError>("Specified index must be smaller than Count."));
    EXPECT_THROW(last[-1], IndexOutOfRangeError);
}

TEST(PhysicsExtensions, MovesABodyByItsCentreOfMass) {
    TestEngine engine;
    auto& body = engine.Spawn<Rigidbody>(R"({"body": {"isKinematic": true}, "sphereCollider": {"center": [0, 2, 0]}})");
    // The collider's centre puts the centre of mass 2 above the body's origin. Bringing that
    // centre to (5, 5, 5) leaves the origin at y = 3.
    PhysicsExtensions::MoveByCenterOfMass(body, {5, 5, 5});
    engine.RunSeconds(0.1f);
    EXPECT_THAT(body.Position(), IsNear({5, 3, 5}));
}

}  // namespace
}  // namespace Varkel
