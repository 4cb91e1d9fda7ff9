#pragma once

// Private to the 2D physics.

#include <map>

#include "platform/physics2d/collider_2d.h"
#include "platform/physics2d/joint_2d.h"
#include "platform/physics2d/shape_list_2d.h"
#include "platform/physics3d/touch_tracker.h"
#include "platform/scene/engine.h"

namespace Varkel {

/// A transform as the plane sees it: x, y, and degrees about z.
Vector3 PlanarPose(const Transform& transform);

/// The Box2D world and the enabled components in it. Components only note what changed; the world catches up with them
/// before each step and each query.
class World2D : public System, b2ContactFilter, b2ContactListener, b2DestructionListener {
public:
    World2D();

    static Collider2D& ColliderOf(b2Fixture& fixture) {
        return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
    }

    /// Whether a contact touches and pushes; one that a one-way collider lets through only touches.
    static bool IsSolid(const b2Contact& contact) { return contact.IsTouching() && contact.IsEnabled(); }

    /// Appends the points of a contact as `viewer`, one of its two colliders, sees them.
    static void AppendPoints(b2Contact& contact, Collider2D& viewer, std::vector<ContactPoint2D>& points);

    void Run(Phase phase) override;
    void Synchronize();

    /// The fixtures whose boxes may reach into `area`.
    std::vector<b2Fixture*> FixturesNear(const b2AABB& area) const;
    /// The colliders that overlap `shape`, each once, in the order they were enabled.
    std::vector<Collider2D*> Overlaps(const b2Shape& shape, const b2Transform& pose) const;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

    b2World box2d;
    /// What joints without a connected body hold on to.
    b2Body* const ground;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Joint2D*> joints;

private:
    struct Touch {
        bool isTrigger = false;
        Collision2D sides[2];
    };

    /// Two colliders touching, one of them one-way, in as many contacts as their shapes make.
    struct Passage {
        int contacts = 0;
        bool letsThrough = false;
    };
    using Pair = std::pair<uintptr_t, uintptr_t>;

    static bool MayTouch(const Collider2D& a, const Collider2D& b);
    static void Deliver(TouchPhase phase, bool isTrigger, const Collision2D& collision);
    static Pair PairOf(b2Contact& contact);
    static bool ComesFromAbove(b2Contact& contact, b2Fixture& own);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    void Step();
    void ShowBodies(float blend);
    Touch& NoteTouch(Collider2D& a, Collider2D& b);
    void FindCollisions();
    void FindTriggers();
    void DeliverContacts();

    std::vector<Collider2D*> _colliders;
    uint64_t _lastSerial = 0;
    TouchTracker<Touch> _touches;
    std::map<Pair, Passage> _passages;
};

}  // namespace Varkel
