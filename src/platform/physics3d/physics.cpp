/*
 * Answers raycasts, sweeps and overlap tests in two stages: PhysicsWorld picks candidates by their
 * bounds, then the exact shapes decide. Rays and sweeps gather one hit at most for each candidate
 * and sort them by distance, and the single-hit queries take the front of that list. Overlap tests
 * are treated as sweeps of no length and keep the order of the candidates. Gravity and ignored
 * pairs are handed straight to the world.
 */
#include "platform/physics3d/physics.h"

#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics_world.h"
#include "platform/scene/engine.h"

namespace Varkel::Physics {
namespace {

// Decides what a sweep does with colliders that its shape already touches at the start.
enum class StartOverlaps { Report, Ignore };

std::vector<Collider*> Along(const Ray& ray, Vector3 extents, float maxDistance, LayerMask mask,
                             QueryTriggers triggers) {
    return Engine::Get<PhysicsWorld>().CollidersAlong(ray, extents, maxDistance, mask, triggers);
}

RaycastHit HitOn(Collider& collider, const Shape::Hit& hit) {
    return {&collider, collider.AttachedBody(), hit.point, hit.normal, hit.distance};
}

std::vector<RaycastHit> NearestFirst(std::vector<RaycastHit> hits) {
    // The sort is stable, so hits at the same distance keep the order in which the world listed
    // their colliders.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> First(const std::vector<RaycastHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Sweep(const Shape& shape, const Ray& ray, float maxDistance, LayerMask mask,
                              QueryTriggers triggers, StartOverlaps overlaps) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : Along(ray, shape.GetBounds().extents, maxDistance, mask, triggers)) {
        const Shape& other = collider->WorldShape();
        if (!shape.Overlaps(other)) {
            if (auto hit = shape.Sweep(ray.direction, maxDistance, other)) hits.push_back(HitOn(*collider, *hit));
        } else if (overlaps == StartOverlaps::Report || maxDistance <= 0) {
            // No surface was crossed here, so the hit is made up: distance 0, the point of the
            // other shape closest to the ray's origin, and a normal facing back along the ray. A
            // sweep of no length comes here even with Ignore, as it could otherwise find nothing
            // it overlaps.
            hits.push_back(HitOn(*collider, {0, other.ClosestPoint(ray.origin), -ray.direction}));
        }
    }
    return NearestFirst(std::move(hits));
}

std::vector<Collider*> Overlap(const Shape& shape, LayerMask mask, QueryTriggers triggers) {
    // With a distance of 0 only bounds that reach the centre pass, so the direction plays no part
    // and merely has to be finite.
    std::vector<Collider*> found = Along({shape.pose.position, kForward}, shape.GetBounds().extents, 0, mask, triggers);
    std::erase_if(found, [&](Collider* collider) { return !shape.Overlaps(collider->WorldShape()); });
    return found;
}

}  // namespace

Vector3 Gravity() {
    return Engine::Get<PhysicsWorld>().Gravity();
}

void SetGravity(Vector3 gravity) {
    Engine::Get<PhysicsWorld>().SetGravity(gravity);
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    Engine::Get<PhysicsWorld>().IgnoreCollision(a, b, ignore);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    // Every candidate is tested, not just those up to the first hit, because the world does not
    // list them by distance.
    return First(RaycastAll(ray, maxDistance, mask, triggers));
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                     QueryTriggers triggers) {
    // The sphere is placed at the ray's origin, since Sweep takes the starting place from the
    // shape and only the direction from the ray.
    return First(Sweep(Shape::Sphere(radius, ray.origin), ray, maxDistance, mask, triggers, StartOverlaps::Ignore));
}

std::optional<RaycastHit> BoxCast(const Ray& ray, Vector3 halfExtents, Quaternion rotation, float maxDistance,
                                  LayerMask mask, QueryTriggers triggers) {
    const Shape box = Shape::Box(halfExtents, {ray.origin, rotation});
    return First(Sweep(box, ray, maxDistance, mask, triggers, StartOverlaps::Ignore));
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : Along(ray, kZero, maxDistance, mask, triggers)) {
        if (auto hit = collider->WorldShape().Raycast(ray, maxDistance)) hits.push_back(HitOn(*collider, *hit));
    }
    return NearestFirst(std::move(hits));
}

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                      QueryTriggers triggers) {
    return Sweep(Shape::Sphere(radius, ray.origin), ray, maxDistance, mask, triggers, StartOverlaps::Report);
}

std::vector<RaycastHit> BoxCastAll(const Ray& ray, Vector3 halfExtents, Quaternion rotation, float maxDistance,
                                   LayerMask mask, QueryTriggers triggers) {
    const Shape box = Shape::Box(halfExtents, {ray.origin, rotation});
    return Sweep(box, ray, maxDistance, mask, triggers, StartOverlaps::Report);
}

std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    return Overlap(Shape::Sphere(radius, center), mask, triggers);
}

std::vector<Collider*> OverlapBox(const Pose& pose, Vector3 halfExtents, LayerMask mask, QueryTriggers triggers) {
    return Overlap(Shape::Box(halfExtents, pose), mask, triggers);
}

}  // namespace Varkel::Physics
