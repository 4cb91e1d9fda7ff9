/*
 * Answers overlap and circle-cast queries on the Box2D world, and sets gravity and ignored pairs.
 * Queries go through CurrentWorld, which synchronizes first, so they see scene changes made since
 * the last step. Matches go into the caller's span and the number written is returned. A cast
 * collects fixtures near its path, sweeps the circle against each one, sorts the hits and keeps
 * the nearest for each collider.
 */
#include "platform/physics2d/physics_2d.h"

#include <box2d/b2_distance.h>

#include "platform/physics2d/world_2d.h"

namespace Varkel {
namespace {

constexpr float kFarthestCast = 1e5f;

World2D& CurrentWorld() {
    World2D& world = Engine::Get<World2D>();
    world.Synchronize();
    return world;
}

int Overlap(const b2Shape& shape, Vector2 center, float degrees, const ContactFilter2D& filter,
            std::span<Ref<Collider2D>> results) {
    size_t count = 0;
    for (Collider2D* collider : CurrentWorld().Overlaps(shape, {ToBox2d(center), b2Rot(degrees * kDeg2Rad)})) {
        // Matches beyond the span are dropped, so a result equal to its size can mean that there
        // were more.
        if (count < results.size() && filter.Accepts(*collider)) results[count++] = collider;
    }
    return static_cast<int>(count);
}

/// Steps the circle forward by its clearance over its closing speed, which on a convex shape never overshoots.
RaycastHit2D Sweep(b2Fixture& fixture, Vector2 origin, float radius, Vector2 direction, float reach) {
    constexpr int kMostSteps = 32;
    constexpr float kTouching = 1e-3f;

    // The circle is measured as a point and its radius taken off later. useRadii makes the
    // fixture's own radius count, without which a circle collider would be just its centre.
    const b2CircleShape centre;
    b2DistanceInput input{.transformA = fixture.GetBody()->GetTransform(), .useRadii = true};
    input.proxyA.Set(fixture.GetShape(), 0);
    input.proxyB.Set(&centre, 0);
    b2SimplexCache cache{};

    float travelled = 0;
    // Stands as the normal when the circle starts out touching or overlapping, where the nearest
    // points may give no usable direction.
    Vector2 normal = -direction;
    for (int step = 0; step < kMostSteps && travelled <= reach; ++step) {
        const Vector2 position = origin + direction * travelled;
        input.transformB.Set(ToBox2d(position), 0);
        b2DistanceOutput nearest;
        b2Distance(&nearest, &cache, &input);

        const float clearance = nearest.distance - radius;
        if (nearest.distance > kTouching && (step > 0 || clearance > kTouching))
            normal = Normalize(FromBox2d(nearest.pointB - nearest.pointA));
        if (clearance <= kTouching) {
            Collider2D& collider = World2D::ColliderOf(fixture);
            return {collider,  collider.AttachedRigidbody(),     FromBox2d(nearest.pointA), normal, position,
                    travelled, reach > 0 ? travelled / reach : 0};
        }
        const float closing = -Dot(normal, direction);
        // The circle moves along the surface or away from it, and can no longer meet a convex
        // shape.
        if (closing <= 0) break;
        // With a clearance of 2.5 from a flat wall, a head-on circle closes at 1 and travels 2.5;
        // at 60 degrees to the normal it closes at 0.5 and travels 5.
        travelled += clearance / closing;
    }
    // Going past the reach or running out of steps also counts as a miss.
    return {};
}

}  // namespace

Vector2 Physics2D::Gravity() {
    return FromBox2d(Engine::Get<World2D>().box2d.GetGravity());
}

void Physics2D::SetGravity(Vector2 gravity) {
    Engine::Get<World2D>().box2d.SetGravity(ToBox2d(gravity));
}

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    for (const auto& [collider, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        // Removing the old entry first keeps a repeated call from adding duplicates, and clears
        // out references to colliders that are gone.
        std::erase_if(collider->_ignored, [&](const Ref<Collider2D>& ignored) { return !ignored || ignored == other; });
        if (ignore) collider->_ignored.push_back(other);
        // Has Box2D judge existing contacts again; otherwise a pair already in contact would keep
        // its earlier verdict.
        for (b2Fixture* fixture : collider->_fixtures) fixture->Refilter();
    }
}

int Physics2D::OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter,
                             std::span<Ref<Collider2D>> results) {
    b2CircleShape circle;
    circle.m_radius = std::max(0.f, radius);
    return Overlap(circle, center, 0, filter, results);
}

int Physics2D::OverlapBox(Vector2 center, Vector2 size, float degrees, const ContactFilter2D& filter,
                          std::span<Ref<Collider2D>> results) {
    b2PolygonShape box;
    // Sizes may be negative because OverlapArea takes its corners in any order: (3, 1) and (1, 4)
    // give size (-2, 3) around (2, 2.5).
    box.SetAsBox(std::abs(size.x) / 2, std::abs(size.y) / 2);
    // SetAsBox leaves the polygon's skin radius in place, which would make the query reach
    // slightly beyond the given size.
    box.m_radius = 0;
    return Overlap(box, center, degrees, filter, results);
}

int Physics2D::OverlapArea(Vector2 corner, Vector2 opposite, const ContactFilter2D& filter,
                           std::span<Ref<Collider2D>> results) {
    return OverlapBox((corner + opposite) / 2.f, opposite - corner, 0, filter, results);
}

int Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                          const ContactFilter2D& filter, std::span<RaycastHit2D> results) {
    direction = Normalize(direction);
    // An infinite distance times a zero component of the direction would be NaN and spoil the
    // search area.
    distance = std::min(distance, kFarthestCast);
    const Vector2 end = origin + direction * distance;
    const b2AABB area{ToBox2d(glm::min(origin, end) - radius), ToBox2d(glm::max(origin, end) + radius)};

    std::vector<RaycastHit2D> hits;
    for (b2Fixture* fixture : CurrentWorld().FixturesNear(area)) {
        if (!filter.Accepts(World2D::ColliderOf(*fixture))) continue;
        const RaycastHit2D hit = Sweep(*fixture, origin, radius, direction, distance);
        if (hit && filter.AcceptsNormal(hit.normal)) hits.push_back(hit);
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit2D::distance);

    size_t count = 0;
    for (const RaycastHit2D& hit : hits) {
        // The hits are sorted, so the first one for a collider is its nearest; later ones come
        // from other fixtures of the same collider, as a composite may have.
        const bool isKnown = std::ranges::count(results.first(count), hit.collider, &RaycastHit2D::collider) > 0;
        if (count < results.size() && !isKnown) results[count++] = hit;
    }
    return static_cast<int>(count);
}

}  // namespace Varkel
