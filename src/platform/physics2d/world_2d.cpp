/*
 * Steps the Box2D world and turns its contacts into enter, stay and exit calls on behaviours. A
 * step first brings bodies, colliders and joints up to date with the scene, then simulates,
 * gathers touches into `_touches`, and writes the new poses to the transforms. Hooks run in a
 * phase of their own, outside Box2D's step. The class is also Box2D's contact filter, contact
 * listener and destruction listener, which is how one-way colliders let bodies through and how
 * pointers to destroyed fixtures and joints are dropped.
 */
#include "platform/physics2d/world_2d.h"

#include "platform/scene/behaviour.h"

namespace Varkel {
namespace {

constexpr float kGravity = -9.81f;
// More iterations make stacks and joints firmer but each step slower.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// How far from straight up a normal may point and still hold something up on a one-way collider: cos 60 degrees.
constexpr float kOneWayLeastUp = 0.5f;

// A default definition gives a static body at the origin; without fixtures it collides with
// nothing.
b2Body* CreateGround(b2World& world) {
    const b2BodyDef definition;
    return world.CreateBody(&definition);
}

int Depth(const Transform* transform) {
    return transform ? 1 + Depth(transform->Parent()) : 0;
}

// A collider without a body counts as fixed, while a kinematic body counts as able to move.
bool CanMove(const Rigidbody2D* body) {
    return body && body->BodyType() != RigidbodyType2D::Static;
}

Vector2 VelocityOf(const Ref<Rigidbody2D>& body) {
    return body ? body->Velocity() : Vector2();
}

}  // namespace

// Takes the turn about z out of a full rotation. At 90 degrees z and w are both 0.707, and twice
// atan2 gives 90; the same rotation with both signs flipped gives -270, which DeltaAngle brings
// back to 90. When z and w are both near zero, as after half a turn about an axis in the plane,
// the angle is undefined and 0 is used.
Vector3 PlanarPose(const Transform& transform) {
    const Quaternion rotation = transform.Rotation();
    const float twist =
        std::abs(rotation.z) + std::abs(rotation.w) < 1e-4f ? 0 : 2 * std::atan2(rotation.z, rotation.w);
    return {Vector2(transform.Position()), DeltaAngle(0, twist * kRad2Deg)};
}

// `ground` is made inside `box2d`, so `box2d` must be declared before it: members are initialised
// in the order of their declaration.
World2D::World2D() : box2d({0, kGravity}), ground(CreateGround(box2d)) {
    box2d.SetContactFilter(this);
    box2d.SetContactListener(this);
    box2d.SetDestructionListener(this);
}

void World2D::AppendPoints(b2Contact& contact, Collider2D& viewer, std::vector<ContactPoint2D>& points) {
    const bool isFirst = &ColliderOf(*contact.GetFixtureA()) == &viewer;
    Collider2D& other = ColliderOf(isFirst ? *contact.GetFixtureB() : *contact.GetFixtureA());
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
        // Box2D's normal points from the first fixture to the second. Flipping it for a viewer
        // that is first makes it point from the other collider towards the viewer in either case.
        points.push_back({FromBox2d(manifold.points[i]), FromBox2d(isFirst ? -manifold.normal : manifold.normal),
                          contact.GetManifold()->points[i].normalImpulse, other, other._rigidbody, viewer});
    }
}

void World2D::Run(Phase phase) {
    if (phase == Phase::Simulate) Step();
    if (phase == Phase::Contacts) DeliverContacts();
    if (phase == Phase::Interpolate) ShowBodies(Time::PhysicsBlend());
}

void World2D::Synchronize() {
    // Bodies go first, so that what follows finds them where their transforms are now.
    for (const Rigidbody2D* body : bodies) body->FollowTransform();
    for (Collider2D* collider : _colliders) collider->Synchronize();
    for (Joint2D* joint : joints) joint->Synchronize();
}

// Returns candidates whose bounding boxes meet the area. Box2D keeps those boxes slightly
// enlarged, so an exact test must follow.
std::vector<b2Fixture*> World2D::FixturesNear(const b2AABB& area) const {
    struct Collector : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            return true;
        }
        std::vector<b2Fixture*> found;
    } collector;
    box2d.QueryAABB(&collector, area);
    return std::move(collector.found);
}

std::vector<Collider2D*> World2D::Overlaps(const b2Shape& shape, const b2Transform& pose) const {
    b2AABB area;
    shape.ComputeAABB(&area, pose, 0);
    std::vector<Collider2D*> found;
    for (b2Fixture* fixture : FixturesNear(area)) {
        if (b2TestOverlap(&shape, 0, fixture->GetShape(), 0, pose, fixture->GetBody()->GetTransform())) {
            found.push_back(&ColliderOf(*fixture));
        }
    }
    // A collider with several fixtures may be found several times. Sorting by serial puts the
    // repeats side by side for unique, and makes the order independent of Box2D's tree.
    std::ranges::sort(found, {}, &Collider2D::_serial);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void World2D::Add(Collider2D& collider) {
    // A collider that is added again gets a new number, so it is not confused with touches under
    // its old one.
    collider._serial = ++_lastSerial;
    _colliders.push_back(&collider);
}

void World2D::Remove(Collider2D& collider) {
    std::erase(_colliders, &collider);
}

// Asked by ShouldCollide and by FindTriggers, whose overlaps do not pass through Box2D's filter.
bool World2D::MayTouch(const Collider2D& a, const Collider2D& b) {
    return Layers::Collide(a.GetSceneObject().GetLayer(), b.GetSceneObject().GetLayer()) &&
           std::ranges::none_of(a._ignored, [&](const auto& ignored) { return ignored == &b; });
}

// Sensors make no contacts here; FindTriggers looks for their overlaps instead.
bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !a->IsSensor() && !b->IsSensor() && MayTouch(ColliderOf(*a), ColliderOf(*b));
}

// Sorted, so the order of the fixtures does not matter, and all contacts between two colliders
// share one key. The values are compared but not followed, which EndContact relies on.
World2D::Pair World2D::PairOf(b2Contact& contact) {
    return std::minmax(contact.GetFixtureA()->GetUserData().pointer, contact.GetFixtureB()->GetUserData().pointer);
}

bool World2D::ComesFromAbove(b2Contact& contact, b2Fixture& own) {
    const Collider2D& collider = ColliderOf(own);
    if (!collider._oneWay) return true;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Makes the normal point away from `own`, whichever fixture it is.
    const b2Vec2 outward = &own == contact.GetFixtureA() ? manifold.normal : -manifold.normal;
    const b2Vec2 up = b2Mul(own.GetBody()->GetTransform().q, ToBox2d(Normalize(Vector2(collider._toBody[1]))));
    // With the limit at 0.5, a normal 45 degrees from up gives 0.71 and holds, while one pointing
    // sideways gives 0 and does not.
    return b2Dot(outward, up) >= kOneWayLeastUp;
}

/// The first contact of two colliders decides whether all of them hold, for as long as any of them touches: a body that
/// came up from below is let through the whole way, even where it reaches the top side before it is clear.
void World2D::BeginContact(b2Contact* contact) {
    b2Fixture &a = *contact->GetFixtureA(), &b = *contact->GetFixtureB();
    if (!ColliderOf(a)._oneWay && !ColliderOf(b)._oneWay) return;
    Passage& passage = _passages[PairOf(*contact)];
    // The count is raised after the comparison, so only the first contact decides. Either collider
    // being one-way and met from elsewhere is enough to let the pair through.
    if (passage.contacts++ == 0) passage.letsThrough = !ComesFromAbove(*contact, a) || !ComesFromAbove(*contact, b);
}

/// Also called while a fixture or body is destroyed, so it reads nothing of the colliders.
void World2D::EndContact(b2Contact* contact) {
    const auto found = _passages.find(PairOf(*contact));
    // Forgetting the pair with its last contact lets the next approach be judged afresh.
    if (found != _passages.end() && --found->second.contacts <= 0) _passages.erase(found);
}

void World2D::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (_passages.empty()) return;
    const auto found = _passages.find(PairOf(*contact));
    // Box2D enables a contact again at each update, so this must be repeated every time.
    if (found != _passages.end() && found->second.letsThrough) contact->SetEnabled(false);
}

// Box2D calls this when a joint dies with one of its bodies, not when the joint is destroyed
// directly.
void World2D::SayGoodbye(b2Joint* joint) {
    reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)->_joint = nullptr;
}

// Comes once for each fixture of a dying body. The first call empties the whole list, so no
// pointer to a fixture about to go is left behind.
void World2D::SayGoodbye(b2Fixture* fixture) {
    Collider2D& collider = ColliderOf(*fixture);
    collider._fixtures.clear();
    collider._isStale = true;
}

void World2D::Step() {
    const float seconds = Time::Delta();
    // Must come before BeforeStep, which measures the way to a target from the body's pose.
    Synchronize();
    for (Rigidbody2D* body : bodies) body->BeforeStep(seconds);
    box2d.Step(seconds, kVelocityIterations, kPositionIterations);

    // Runs before AfterStep reads the new velocities, so NoteTouch still sees the speeds from
    // before the impact.
    FindCollisions();
    FindTriggers();
    for (Rigidbody2D* body : bodies) body->AfterStep();
    ShowBodies(1);
}

/// Parents first, because moving one carries its children's transforms along.
void World2D::ShowBodies(float blend) {
    // Outside writes to all transforms are picked up before the first Show, which would overwrite
    // them or carry children along.
    for (const Rigidbody2D* body : bodies) body->FollowTransform();
    std::vector<Rigidbody2D*> byDepth = bodies;
    std::ranges::stable_sort(byDepth, {}, [](Rigidbody2D* body) { return Depth(&body->GetTransform()); });
    for (Rigidbody2D* body : byDepth) body->Show(blend);
}

World2D::Touch& World2D::NoteTouch(Collider2D& a, Collider2D& b) {
    // The lower serial goes first, so a pair has one entry whichever way round it is reported.
    if (a._serial > b._serial) return NoteTouch(b, a);
    Touch& touch = _touches.Touch(a._serial, b._serial);
    if (!touch.sides[0].collider) {
        // Each side gets the other's velocity relative to its own: if `a` rests and `b` moves at
        // (-3, 0), `a` is told (-3, 0) and `b` (3, 0).
        const Vector2 closing = VelocityOf(b._rigidbody) - VelocityOf(a._rigidbody);
        touch = {a.IsTrigger() || b.IsTrigger(), {{b, b._rigidbody, a, closing}, {a, a._rigidbody, b, -closing}}};
    }
    return touch;
}

void World2D::FindCollisions() {
    for (b2Contact* contact = box2d.GetContactList(); contact; contact = contact->GetNext()) {
        if (!IsSolid(*contact)) continue;
        Touch& touch = NoteTouch(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()));
        // Both sides list the same points, each with the normal facing its own collider.
        for (Collision2D& side : touch.sides) AppendPoints(*contact, *side.ownCollider, side.contacts);
    }
}

/// Box2D pairs a sensor only with dynamic bodies, so triggers ask for their overlaps themselves.
void World2D::FindTriggers() {
    for (Collider2D* trigger : _colliders) {
        if (!trigger->IsTrigger()) continue;
        const Rigidbody2D* body = trigger->_rigidbody.Get();
        for (b2Fixture* fixture : trigger->_fixtures) {
            // The fixtures of a body that is not simulated still have shapes and would find
            // overlaps.
            if (!fixture->GetBody()->IsEnabled()) continue;
            for (Collider2D* other : Overlaps(*fixture->GetShape(), fixture->GetBody()->GetTransform())) {
                const Rigidbody2D* otherBody = other->_rigidbody.Get();
                // Equal bodies rule out the trigger itself, its siblings on one body, and pairs
                // where neither has a body. Of the rest, one must be able to move.
                if (body == otherBody || !(CanMove(body) || CanMove(otherBody))) continue;
                if (MayTouch(*trigger, *other)) NoteTouch(*trigger, *other);
            }
        }
    }
}

void World2D::DeliverContacts() {
    for (auto& [phase, touch] : _touches.Finish()) {
        for (Collision2D& side : touch.sides) {
            // Points from an earlier step no longer apply once the two have parted.
            if (phase == TouchPhase::Exit) side.contacts.clear();
            Deliver(phase, touch.isTrigger, side);
        }
    }
    // Walks a copy, so that a joint leaving `joints` as it breaks does not upset the loop.
    for (Joint2D* joint : std::vector(joints)) joint->BreakIfOverloaded();
}

void World2D::Deliver(TouchPhase phase, bool isTrigger, const Collision2D& collision) {
    // Indexed by TouchPhase, so both arrays must keep the order enter, stay, exit.
    static constexpr std::array kTriggerHooks{&Behaviour::OnTriggerEnter2D, &Behaviour::OnTriggerStay2D,
                                              &Behaviour::OnTriggerExit2D};
    static constexpr std::array kCollisionHooks{&Behaviour::OnCollisionEnter2D, &Behaviour::OnCollisionStay2D,
                                                &Behaviour::OnCollisionExit2D};

    // A collider that was switched off or destroyed still says goodbye, for as long as it can be read.
    if (!collision.ownCollider || !collision.collider.Find()) return;
    // An earlier hook may have deactivated the other object; enter and stay are then dropped, but
    // exit still goes out.
    if (phase != TouchPhase::Exit && !(collision.collider && collision.collider->GetSceneObject().ActiveInHierarchy()))
        return;

    const auto tell = [&](SceneObject& object) {
        if (isTrigger) return Behaviour::Broadcast(object, kTriggerHooks[static_cast<int>(phase)], *collision.collider);
        Behaviour::Broadcast(object, kCollisionHooks[static_cast<int>(phase)], collision);
    };
    SceneObject& object = collision.ownCollider->GetSceneObject();
    const Rigidbody2D* body = collision.ownCollider->_rigidbody.Get();
    tell(object);
    // A collider on a child object tells the child first and then the body's object; when both are
    // the same object, it hears once.
    if (body && &body->GetSceneObject() != &object) tell(body->GetSceneObject());
}

}  // namespace Varkel
