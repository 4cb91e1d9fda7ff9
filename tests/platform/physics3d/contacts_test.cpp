/*
 * Moves bodies and colliders into and out of touch, one fixed step at a time, and checks which
 * objects are told of it. A Listener placed on an object turns each callback into a letter, so
 * that a whole history compares as one string such as "ESSX". The usual order is to spawn, listen,
 * step and then take the log. The later tests filter pairs of colliders and read the outcome from
 * the height at which a body comes to rest.
 */
#include "platform/physics3d/collision.h"
#include "platform/physics3d/physics_fixture.h"

namespace Varkel {
namespace {

/// Writes down its contacts: E, S and X for a collision's enter, stay and exit, and the same in lower case for
/// triggers.
class Listener : public Behaviour {
public:
    // Empties the log as well, so the next call returns only what came after this one.
    std::string Take() { return std::exchange(_log, {}); }

    // A copy of the latest enter; each new one overwrites it.
    Collision entered;
    // Starts as a function that does nothing, because calling an empty std::function throws. It
    // runs after the letter is written, so the log is complete even if the handler destroys
    // objects.
    std::function<void(Collider&)> onTrigger = [](Collider&) {};

private:
    void OnTriggerEnter(Collider& other) override {
        _log += 'e';
        onTrigger(other);
    }
    void OnTriggerStay(Collider&) override { _log += 's'; }
    void OnTriggerExit(Collider&) override { _log += 'x'; }
    void OnCollisionEnter(const Collision& collision) override {
        _log += 'E';
        entered = collision;
    }
    void OnCollisionStay(const Collision&) override { _log += 'S'; }
    void OnCollisionExit(const Collision&) override { _log += 'X'; }

    std::string _log;
};

// The listener goes on the component's own object, so a body and a collider on its child can be
// listened to separately.
Listener& Listen(const Component& component) {
    return component.GetSceneObject().AddComponent<Listener>();
}

using Contacts = PhysicsTest;

TEST_F(Contacts, ACollisionReachesBothSidesAndTheBodysObject) {
    BoxCollider& floor = Floor();
    auto& body = engine.Spawn<Rigidbody>(
        R"({"body": {"mass": 2, "useGravity": false}, "children": {"Foot": {"sphereCollider": {}}}})",
        Vector3(0, 0.6f, 0));
    Collider& foot = *body.Colliders()[0];
    Listener &onFloor = Listen(floor), &onBody = Listen(body), &onFoot = Listen(foot);
    // The sphere starts 0.1 above the floor and reaches it within one step. With gravity off the
    // numbers stay round: the impulse is mass 2 × speed 10 = 20.
    body.SetVelocity({0, -10, 0});
    Step();
    // Gravity now presses the body down, so the contact lasts through two more steps and gives the
    // two stays.
    body.SetUseGravity(true);
    Step(2);
    // The first step after the jump reports the exit and the second must add nothing.
    body.SetPosition({0, 9, 0});
    Step(2);
    for (Listener* listener : {&onFloor, &onBody, &onFoot}) EXPECT_EQ(listener->Take(), "ESSX");

    EXPECT_EQ(onBody.entered.collider, &floor);
    // The floor has no Rigidbody, so only its collider can be named.
    EXPECT_EQ(onBody.entered.body, nullptr);
    EXPECT_THAT(onBody.entered.impulse, IsNear({0, 20, 0}, 1.5f));
    EXPECT_THAT(onBody.entered.relativeVelocity, IsNear({0, 10, 0}, 0.01f));
    EXPECT_THAT(onBody.entered.contacts.at(0).point, IsNear(kZero, 0.06f));
    EXPECT_THAT(onBody.entered.contacts.at(0).normal, IsNear(kUp, 0.01f));
    EXPECT_EQ(onFloor.entered.collider, &foot);
    EXPECT_EQ(onFloor.entered.body, &body);
    // Each side gets the normal that points towards itself, up for the body and down for the
    // floor.
    EXPECT_THAT(onFloor.entered.contacts.at(0).normal, IsNear(kDown, 0.01f));
}

TEST_F(Contacts, WhoNoticesWhom) {
    // The empty string stands for a collider without a body. A trigger needs a body on at least
    // one side, a collision needs a dynamic one.
    const std::string fixed, kinematic = R"("body": {"isKinematic": true},)",
                             dynamic = R"("body": {"useGravity": false},)";
    const struct {
        // What a's listener should hear when a is a trigger, and when it is solid.
        std::string a, b, asTrigger, asSolid;
    } cases[] = {{fixed, fixed, "", ""},          {fixed, kinematic, "e", ""}, {kinematic, fixed, "e", ""},
                 {kinematic, kinematic, "e", ""}, {fixed, dynamic, "e", "E"},  {kinematic, dynamic, "e", "E"}};
    for (const auto& c : cases) {
        for (const bool isTrigger : {true, false}) {
            auto& a = engine.Spawn<Collider>("{" + c.a + R"("boxCollider": {}})");
            auto& b = engine.Spawn<Collider>("{" + c.b + R"("capsuleCollider": {}})", Vector3(5, 0, 0));
            a.SetTrigger(isTrigger);
            Listener& listener = Listen(a);
            // Lets the pair be seen apart first, so the move that follows counts as an entry.
            Step();
            // Half the box and the capsule's radius add up to 1, so at 0.95 they overlap by 0.05.
            b.GetTransform().SetPosition({0.95f, 0, 0});
            Step();
            EXPECT_EQ(listener.Take(), isTrigger ? c.asTrigger : c.asSolid) << c.a << " and " << c.b;
            a.GetSceneObject().DestroyImmediate();
            b.GetSceneObject().DestroyImmediate();
        }
    }
}

// Here a is a trigger in every case and b only in some. Both sides must hear the same, and only
// the pairs without any body stay silent.
TEST_F(Contacts, TriggersMeetTriggersAndWideZonesFromEitherSide) {
    const std::string fixed, kinematic = R"("body": {"isKinematic": true},)";
    const struct {
        std::string a;
        float size;
        std::string b;
        bool isTrigger;
        std::string seen;
    } cases[] = {{fixed, 1, kinematic, true, "e"},  {fixed, 1, fixed, true, ""},
                 {kinematic, 1, fixed, true, "e"},  {kinematic, 1, kinematic, false, "e"},
                 {fixed, 30, kinematic, true, "e"}, {fixed, 30, kinematic, false, "e"},
                 {fixed, 30, fixed, true, ""},      {kinematic, 30, fixed, false, "e"}};
    for (const auto& c : cases) {
        for (const float side : {-1.f, 1.f}) {
            auto& a = engine.Spawn<Collider>("{" + c.a + R"("boxCollider": {"size": [)" + std::to_string(c.size) + "," +
                                             std::to_string(c.size) + "," + std::to_string(c.size) + "]}}");
            auto& b = engine.Spawn<Collider>("{" + c.b + R"("capsuleCollider": {}})", Vector3(side * 40, 0, 0));
            a.SetTrigger(true);
            b.SetTrigger(c.isTrigger);
            Listener &onA = Listen(a), &onB = Listen(b);
            Step();
            // An overlap of 0.05 at either size: x = 0.95 for the box of 1 and 15.45 for the box
            // of 30.
            b.GetTransform().SetPosition({side * (c.size / 2 + 0.45f), 0, 0});
            Step();
            EXPECT_EQ(onA.Take(), c.seen) << c.a << c.size << " and " << c.b << c.isTrigger << " from " << side;
            EXPECT_EQ(onB.Take(), c.seen);
            a.GetSceneObject().DestroyImmediate();
            b.GetSceneObject().DestroyImmediate();
        }
    }
}

TEST_F(Contacts, EnablingInsideATriggerEntersAgain) {
    BoxCollider& zone = Box(kZero, Vector3(4));
    zone.SetTrigger(true);
    Listener& listener = Listen(zone);
    Rigidbody& ball = Ball(kZero, false);
    Step(2);
    // No step runs between the two calls, yet the overlap must begin anew: a second enter with no
    // exit before it.
    zone.SetEnabled(false);
    zone.SetEnabled(true);
    Step(2);
    // The ball is 0.57 from the corner at (2, 2), more than its radius of 0.5, so the shapes
    // themselves are apart.
    ball.SetPosition({2.4f, 2.4f, 0});  // The bounds still meet at the corner.
    Step(2);
    EXPECT_EQ(listener.Take(), "esesx");
}

TEST_F(Contacts, HandlersMayDeactivateAndDestroy) {
    BoxCollider& zone = Box(kZero, Vector3(9));
    zone.SetTrigger(true);
    Listener& onZone = Listen(zone);
    Listener &first = Listen(Ball({-2, 0, 0})), &second = Listen(Ball({0, 0, 0})), &third = Listen(Ball({2, 0, 0}));
    // The first ball is destroyed inside its own notification. At the second the zone goes
    // inactive, which must silence the third ball, though the second still hears of its own entry.
    onZone.onTrigger = [&](Collider& other) {
        if (&other.GetSceneObject() == &first.GetSceneObject()) return other.GetSceneObject().DestroyImmediate();
        zone.GetSceneObject().SetActive(false);
        Engine::Current().RequestCollection();
    };
    Step(3);
    EXPECT_EQ(onZone.Take(), "ee");
    EXPECT_EQ(second.Take(), "e");
    EXPECT_EQ(third.Take(), "");
}

TEST_F(Contacts, FiltersTakeEffectOnRestingBodiesColliderByCollider) {
    using Filter = std::function<void(Collider & lower, Collider & floor)>;
    // Each filter takes only the lower box out of play, so the body sinks by one unit until its
    // upper box lands.
    const Filter filters[] = {
        [](Collider& lower, Collider& floor) { Physics::IgnoreCollision(lower, floor); },
        [](Collider& lower, Collider&) { lower.GetSceneObject().SetLayer(Layers::Find("UI")); },
        [](Collider& lower, Collider&) { lower.SetTrigger(true); },
    };
    BoxCollider& floor = Floor();
    for (const Filter& filter : filters) {
        auto& body = engine.Spawn<Rigidbody>(
            R"({"body": {}, "boxCollider": {}, "children": {"Lower": {"position": [0, -1, 0], "boxCollider": {}}}})",
            Vector3(0, 1.5f, 0));
        Step(150);
        // The body has to be asleep here, since the point is that a filter wakes it.
        EXPECT_TRUE(body.IsSleeping());
        filter(*body.Colliders()[1], floor);
        Step(40);
        EXPECT_NEAR(body.Position().y, 0.5, 0.05);
        // Now neither box may be held, and the body falls through the floor.
        body.SetDetectCollisions(false);
        Step(40);
        EXPECT_LT(body.Position().y, -3);
    }
}

TEST_F(Contacts, FiltersTellApartCollidersThatShareTheirGeometry) {
    // A kinematic pair of boxes, one unit each and three apart, with something alike dropped onto it: a twin of the
    // pair, or a ball onto its side box. Where nothing stops it, the dropped body lands on the floor.
    constexpr std::string_view kPair =
        R"({"body": {"isKinematic": KINEMATIC}, "boxCollider": {}, "children": {"Side": {"position": [3, 0, 0],
            "boxCollider": {}}}})";
    const auto pair = [&](Vector3 position, bool kinematic) -> Rigidbody& {
        // The placeholder of nine letters gives way to a bare JSON boolean.
        std::string json(kPair);
        json.replace(json.find("KINEMATIC"), 9, kinematic ? "true" : "false");
        return engine.Spawn<Rigidbody>(json, position);
    };
    using Filter = std::function<void(Rigidbody & held, Rigidbody & dropped)>;
    // Index 0 is the body's own box and 1 the one on its child.
    const auto ignore = [](Rigidbody& a, int childA, Rigidbody& b, int childB) {
        Physics::IgnoreCollision(*a.Colliders()[size_t(childA)], *b.Colliders()[size_t(childB)]);
    };
    struct Case {
        const char* name;
        bool twin;
        Filter filter;
        // 1.5 means resting on the held pair, whose top is at 1, and 0.5 means lying on the floor.
        float height;
    };
    const Case cases[] = {
        {"twin", true, [](Rigidbody&, Rigidbody&) {}, 1.5f},
        {"twin, alike boxes ignored", true,
         [&](Rigidbody& held, Rigidbody& dropped) {
             ignore(held, 0, dropped, 0);
             ignore(held, 1, dropped, 1);
         },
         0.5f},
        {"twin, crosswise ignored", true,
         [&](Rigidbody& held, Rigidbody& dropped) {
             // These boxes are three units apart and never meet, so ignoring them must change
             // nothing.
             ignore(held, 0, dropped, 1);
             ignore(held, 1, dropped, 0);
         },
         1.5f},
        {"ball", false, [](Rigidbody&, Rigidbody&) {}, 1.5f},
        {"ball, side ignored", false, [&](Rigidbody& held, Rigidbody& dropped) { ignore(held, 1, dropped, 0); }, 0.5f},
        {"ball, other box ignored", false, [&](Rigidbody& held, Rigidbody& dropped) { ignore(held, 0, dropped, 0); },
         1.5f},
        {"ball, side on a layer apart", false,
         [](Rigidbody& held, Rigidbody&) { held.Colliders()[1]->GetSceneObject().SetLayer(Layers::Find("UI")); }, 0.5f},
    };
    Floor();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Rigidbody& held = pair({0, 0.5f, 0}, true);
        // The ball drops at x = 3, over the side box only.
        Rigidbody& dropped = test.twin ? pair({0, 3, 0}, false) : Ball({3, 3, 0});
        test.filter(held, dropped);
        Step(100);
        EXPECT_NEAR(dropped.Position().y, test.height, 0.05);
        held.GetSceneObject().DestroyImmediate();
        dropped.GetSceneObject().DestroyImmediate();
    }
}

TEST_F(Contacts, IgnoredPairsStayApartAmongManyColliders) {
    // A row of tiles, each with a box dropped onto it: every other box ignores its own tile and falls through, the
    // rest ignore every tile but their own and land. Enough tiles that some ignored ones stand out of every pair.
    constexpr int kTiles = 30;
    std::vector<BoxCollider*> tiles;
    // The tiles' tops are at 0, and with a width of 2 at a spacing of 3 they leave gaps, so a box
    // can meet only its own tile.
    for (int i = 0; i < kTiles; ++i) tiles.push_back(&Box({float(i) * 3, -0.5f, 0}, {2, 1, 2}));
    std::vector<Rigidbody*> boxes;
    for (int i = 0; i < kTiles; ++i) {
        Rigidbody& box = engine.Spawn<Rigidbody>(R"({"body": {}, "boxCollider": {}})", Vector3(float(i) * 3, 1, 0));
        for (int j = 0; j < kTiles; ++j) {
            // For an even i this holds only at j == i, for an odd i at every other j. Box 2
            // ignores tile 2 alone; box 3 ignores all 29 but tile 3.
            if ((i == j) == (i % 2 == 0)) Physics::IgnoreCollision(*box.Colliders()[0], *tiles[size_t(j)]);
        }
        boxes.push_back(&box);
    }
    Step(60);
    for (int i = 0; i < kTiles; ++i) {
        SCOPED_TRACE(i);
        if (i % 2 == 0) {
            EXPECT_LT(boxes[size_t(i)]->Position().y, -3);
        } else {
            EXPECT_NEAR(boxes[size_t(i)]->Position().y, 0.5, 0.05);
        }
    }
}

}  // namespace
}  // namespace Varkel
