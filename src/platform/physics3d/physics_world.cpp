/*
 * Runs each physics step between the scene and the Bullet simulation. Simulate pushes static
 * colliders, bodies and joints in that order, steps Bullet while gathering contacts, then pulls
 * the results back and shows them on the transforms. Contacts are delivered in a later phase,
 * after overloaded joints have broken. Bodies are visited one hierarchy at a time with parents
 * first, an order that is rebuilt only when a body is added or a parent changes. The same collider
 * list serves the queries and the sliding of shapes along obstacles.
 */
#include "platform/physics3d/physics_world.h"

#include "platform/assets/template_loader.h"
#include "platform/physics3d/bullet/convert.h"
#include "platform/physics3d/bullet/simulation.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/joint.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/scene/behaviour.h"

#include <algorithm>

namespace Varkel {
namespace {

const TemplateShorthand kShorthands[] = {
    {"body", "Rigidbody"},
    {"joint", "ConfigurableJoint"},
    {"boxCollider", "BoxCollider"},
    {"sphereCollider", "SphereCollider"},
    {"capsuleCollider", "CapsuleCollider"},
    {"meshCollider", "MeshCollider"},
};

/// Enough for the two walls and the floor of a corner.
constexpr int kMaxSlides = 4;

// Counts every ancestor, with or without a body: 0 for a root, 2 for a grandchild. Deeper bodies
// therefore sort after those above them.
int DepthOf(const Transform& transform) {
    return transform.Parent() ? 1 + DepthOf(*transform.Parent()) : 0;
}

/// What is left of `motion` along the surface hit last, or along its crease with the one before.
Vector3 Deflect(Vector3 motion, std::span<const RaycastHit> hits) {
    // A motion of (1, -1, 0) that lands on a floor with normal (0, 1, 0) goes on as (1, 0, 0).
    const Vector3 along = ProjectOnPlane(motion, hits.back().normal);
    for (const RaycastHit& earlier : hits.first(hits.size() - 1)) {
        // Sliding along the last surface would lead back into an earlier one, so only the line
        // common to both is left. Walls with normals (1, 0, 0) and (0, 0, 1) leave just the
        // vertical part of the motion.
        if (Dot(along, earlier.normal) < -kTinyLength)
            return Project(motion, Cross(earlier.normal, hits.back().normal));
    }
    return along;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    const int threads = Engine::Settings().physicsThreads;
    // A negative setting leaves the number of threads to Spare; zero and above are passed on as
    // they are.
    _simulation = std::make_unique<Bullet::Simulation>(threads < 0 ? Bullet::Workers::Spare() : threads);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Run(Phase phase) {
    switch (phase) {
        case Phase::Requests: return ShowBodies(1);  // Physics-step hooks see simulated poses, not interpolated ones.
        case Phase::Simulate: return Simulate(Time::Delta());
        case Phase::Contacts: BreakJoints(); return _contacts.Deliver();
        case Phase::Interpolate: return ShowBodies(Time::PhysicsBlend());
        default: return;
    }
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    // The new value is stored by the same expression that compares the old one. Setting an equal
    // gravity wakes nobody; a different one must, or sleeping bodies would stay at rest under the
    // old pull.
    if (!IsFinite(gravity) || std::exchange(_gravity, gravity) == gravity) return;
    for (Rigidbody* body : _bodies) body->WakeUp();
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    Identify(a);
    Identify(b);
    for (const auto& [collider, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        // Erasing first keeps the id from being listed twice when the call is repeated, and is all
        // that is needed to end the ignoring. Each collider lists the other, so it does not matter
        // which side is asked.
        std::erase(collider->_fixture.ignored, other->_fixture.id);
        if (ignore) collider->_fixture.ignored.push_back(other->_fixture.id);
        collider->MarkChanged();
    }
}

void PhysicsWorld::Identify(Collider& collider) {
    // Ids count from 1, so 0 means none yet. An id is given once and then kept, which lets a pair
    // be ignored before either collider has been added.
    if (collider._fixture.id == 0) collider._fixture.id = ++_lastColliderId;
}

void PhysicsWorld::Add(Collider& collider) {
    Identify(collider);
    _colliders.push_back(&collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    _bodies.push_back(&body);
    _needsSorting = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(_bodies, &body);
    std::erase(_bodiesByTree, &body);
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    _contacts.Forget(collider);
}

void PhysicsWorld::Simulate(float seconds) {
    // Each pass over the bodies brings their memory back in, so what can be done in one pass is. A body's own
    // colliders are brought up to date by its push, and a body takes over what was written to its transform there:
    // pushing the static colliders before reads neither.
    for (Collider* collider : _colliders) {
        // Colliders without a body count as static here, and so do those whose body is not in the
        // world, since no body's push would reach them.
        if (!collider->_body || !collider->_body->_world) collider->Push();
    }
    std::vector<Bullet::Simulation::Move> moves;
    for (Rigidbody* body : _bodies) {
        body->TakeOutsideWrites();
        // Only a body with a journey to make returns a goal; the others are moved by their
        // velocities and forces.
        if (const auto goal = body->Push(seconds)) moves.push_back({body->_native.get(), Bullet::ToBullet(*goal)});
    }
    // Joints come after the bodies, when each body in the world has its native counterpart.
    for (Joint* joint : _joints) joint->Push();

    _simulation->Step(seconds, moves, [this](const auto& a, const auto& b, const btManifoldPoint& point, int subStep) {
        // The whole impulse at the point: the push along the normal plus friction along two
        // directions across it.
        const btVector3 impulse = point.m_normalWorldOnB * point.m_appliedImpulse +
                                  point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
                                  point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2;
        const ContactPoint contact{Bullet::FromBullet(point.m_positionWorldOnB),
                                   Bullet::FromBullet(point.m_normalWorldOnB)};
        _contacts.AddContact(*a.collider, *b.collider, contact, Bullet::FromBullet(impulse), subStep);
    });

    ForEachTree([seconds](std::span<Rigidbody* const> tree) {
        for (Rigidbody* body : tree) {
            // Writes are taken after the pull, so a pose that was written from outside wins over
            // the simulated one.
            body->Pull(seconds);
            body->TakeOutsideWrites();
        }
        for (Rigidbody* body : tree) body->Show(1);
    });
    _contacts.FinishStep(_colliders);
}

void PhysicsWorld::SortBodies() {
    if (!std::exchange(_needsSorting, false)) return;
    for (Rigidbody* body : _bodies) body->_depth = DepthOf(body->GetTransform());
    // Bodies of equal depth stay in the order they were enabled.
    std::ranges::stable_sort(_bodies, {}, &Rigidbody::_depth);

    // Each body goes with the nearest body above it, which comes earlier, and so with the top one; trees in the
    // order of their tops, each still by depth.
    std::vector<std::pair<const Transform*, const Rigidbody*>> bodyAt;
    bodyAt.reserve(_bodies.size());
    for (const Rigidbody* body : _bodies) bodyAt.emplace_back(&body->GetTransform(), body);
    // Sorted by address only to allow the binary search below; this order never reaches the
    // simulation.
    std::ranges::sort(bodyAt);
    const auto bodyAbove = [&](const Rigidbody& body) -> const Rigidbody* {
        for (const Transform* above = body.GetTransform().Parent(); above; above = above->Parent()) {
            const auto found = std::ranges::lower_bound(bodyAt, above, {}, &decltype(bodyAt)::value_type::first);
            if (found != bodyAt.end() && found->first == above) return found->second;
        }
        return nullptr;
    };
    int trees = 0;
    for (Rigidbody* body : _bodies) {
        const Rigidbody* above = bodyAbove(*body);
        // The body above has less depth, so its tree number is already set. With tops A and B and
        // a body C under B, the numbers are 0, 1 and 1.
        body->_tree = above ? above->_tree : trees++;
    }
    _bodiesByTree = _bodies;
    std::ranges::stable_sort(_bodiesByTree, {}, &Rigidbody::_tree);
}

template <class Visitor>
void PhysicsWorld::ForEachTree(Visitor visit) {
    SortBodies();
    const std::span<Rigidbody* const> bodies = _bodiesByTree;
    for (size_t first = 0, end = 0; first < bodies.size(); first = end) {
        while (end < bodies.size() && bodies[end]->_tree == bodies[first]->_tree) ++end;
        // The span looks straight into the sorted list, so a visitor must not add or remove
        // bodies.
        visit(bodies.subspan(first, end - first));
    }
}

void PhysicsWorld::ShowBodies(float progress) {
    // A body's transform answers only to the bodies above it, which are in its tree; one tree at a time, the bodies
    // are still near when they are shown. All of a tree's first: once a parent is written, its children's
    // transforms no longer tell who moved them.
    ForEachTree([progress](std::span<Rigidbody* const> tree) {
        for (Rigidbody* body : tree) body->TakeOutsideWrites();
        for (Rigidbody* body : tree) body->Show(progress);
    });
}

void PhysicsWorld::BreakJoints() {
    std::vector<std::pair<Joint*, float>> broken;
    for (Joint* joint : _joints) {
        // Joints and forces are collected first, because the handlers called below may change the
        // list of joints.
        if (joint->IsOverloaded()) broken.emplace_back(joint, Length(joint->CurrentForce()));
    }
    for (const auto& [joint, force] : broken) {
        // The handler of an earlier joint may already have destroyed this one.
        if (joint->IsDestroyed()) continue;
        Behaviour::Broadcast(joint->GetSceneObject(), &Behaviour::OnJointBreak, force);
        joint->DestroyImmediate();
    }
}

std::vector<Collider*> PhysicsWorld::CollidersAlong(const Ray& ray, Vector3 extents, float maxDistance, LayerMask mask,
                                                    QueryTriggers triggers) {
    std::vector<Collider*> found;
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction)) return found;
    for (Collider* collider : _colliders) {
        if (!(collider->_fixture.layerBit & uint32_t(mask.bits))) continue;
        if ((collider->_isTrigger && triggers == QueryTriggers::Ignore) || !collider->IsDetectable()) continue;
        // Growing the bounds by the moving box's extents turns the box sweep into a plain ray
        // test. Extents of 1 and a box of 0.5 give 1.501; the small margin keeps touching
        // colliders among the candidates.
        const Bounds reach{collider->_worldBounds.center, collider->_worldBounds.extents + extents + 0.001f};
        const std::optional<float> distance = reach.Contains(ray.origin) ? 0.f : reach.Raycast(ray);
        if (distance && *distance <= maxDistance) found.push_back(collider);
    }
    return found;
}

PhysicsWorld::SlideResult PhysicsWorld::Slide(const Collider& owner, Shape shape, Vector3 motion, Obstacles obstacles) {
    const Vector3 start = shape.pose.position;
    // Deflecting never lengthens a motion, so the whole path stays within its length of the start.
    // One search in all directions therefore serves every slide.
    std::vector<Collider*> near = CollidersAlong({start, kForward}, shape.GetBounds().extents + Length(motion), 0,
                                                 kAllLayers, QueryTriggers::Ignore);
    std::erase_if(near, [&](const Collider* other) {
        return other == &owner || !owner._fixture.Meets(other->_fixture) ||
               (other->_body && (obstacles == Obstacles::Static || other->_body == owner._body));
    });

    SlideResult result;
    for (int slide = 0; slide < kMaxSlides && Length(motion) > kTinyLength; ++slide) {
        const Vector3 direction = Normalize(motion);
        // The distance starts as all that is left and shrinks with each hit, so a later collider
        // replaces the hit only if it is met within that reach.
        RaycastHit first{.distance = Length(motion)};
        for (Collider* other : near) {
            const auto hit = shape.Sweep(direction, first.distance, other->WorldShape());
            if (hit) first = {other, other->_body, hit->point, hit->normal, hit->distance};
        }
        // Without a hit the distance is still the full remainder, so this completes the motion
        // before the loop ends.
        shape.pose.position += direction * first.distance;
        if (!first.collider) break;
        result.hits.push_back(first);
        motion = Deflect(motion - direction * first.distance, result.hits);
    }
    result.moved = shape.pose.position - start;
    return result;
}

}  // namespace Varkel
