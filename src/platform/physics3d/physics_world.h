#pragma once

#include "platform/physics3d/contact_reporter.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/shape_cache.h"
#include "platform/scene/engine.h"

namespace Varkel {

namespace Bullet {
class Simulation;
}

class Joint;
class Shape;

/// Keeps the scene and the simulation in step. Game code uses the components and the functions of physics.h.
class PhysicsWorld final : public System {
public:
    enum class Obstacles { All, Static };

    struct SlideResult {
        Vector3 moved = kZero;
        std::vector<RaycastHit> hits;
    };

    PhysicsWorld();
    ~PhysicsWorld() override;

    void Run(Phase phase) override;

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);
    void IgnoreCollision(Collider& a, Collider& b, bool ignore);

    /// The colliders whose bounds a box of `extents` meets on its way along the ray.
    std::vector<Collider*> CollidersAlong(const Ray& ray, Vector3 extents, float maxDistance, LayerMask mask,
                                          QueryTriggers triggers);

    /// How far a convex shape gets when it slides along the solid colliders that `owner` would collide with.
    SlideResult Slide(const Collider& owner, Shape shape, Vector3 motion, Obstacles obstacles);

private:
    friend class Collider;
    friend class Joint;
    friend class Rigidbody;

    Bullet::Simulation& GetSimulation() { return *_simulation; }
    void Add(Collider& collider);
    void Add(Rigidbody& body);
    void Add(Joint& joint) { _joints.push_back(&joint); }
    void Remove(Collider& collider);
    void Remove(Rigidbody& body);
    void Remove(Joint& joint) { std::erase(_joints, &joint); }
    void Identify(Collider& collider);

    void Simulate(float seconds);
    void SortBodies();
    void ShowBodies(float progress);
    /// Calls `visit(bodies)` with the bodies of each top body in turn, parents first.
    template <class Visitor>
    void ForEachTree(Visitor visit);
    void BreakJoints();

    std::unique_ptr<Bullet::Simulation> _simulation;
    ShapeCache _shapes;
    ContactReporter _contacts;
    Vector3 _gravity{0, -25, 0};

    // All in the order they were enabled.
    std::vector<Collider*> _colliders;
    std::vector<Joint*> _joints;
    std::vector<Rigidbody*> _bodies;  ///< But parents before children, unless `_needsSorting`.
    /// The same, each with the bodies under the same top body, parents still first.
    std::vector<Rigidbody*> _bodiesByTree;
    bool _needsSorting = false;
    uint64_t _lastColliderId = 0;
};

}  // namespace Varkel
