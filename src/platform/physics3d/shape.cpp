/*
 * Builds collision shapes, each a shared Bullet geometry with a pose, and answers gap, overlap,
 * closest point, ray and sweep queries on them. Boxes and triangle meshes have ray paths of their
 * own, while other convex shapes go through a gap measurement that a sweep repeats as it advances.
 * A mesh is taken apart into the triangles near a region, so that the same convex code measures
 * it. The shape that asks for a gap or a sweep must be convex, and directions are taken to have
 * unit length, so that steps along them read as distances.
 */
#include "platform/physics3d/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics3d/bullet/convert.h"

namespace Varkel {
namespace {

using Bullet::FromBullet;
using Bullet::ToBullet;

/// Nothing is thinner than twice this, whatever its scale.
constexpr float kMinExtent = 0.001f;
/// The rounding of boxes and hulls, which keeps shallow contacts cheap to find.
constexpr float kMargin = 0.01f;
/// A sweep has arrived when it is this close.
constexpr float kSweepTolerance = 0.0005f;
// A shape that grazes a curved one closes in by ever smaller steps, so the loop needs an end of
// its own.
constexpr int kMaxSweepRounds = 32;
/// Far more than the distance algorithm errs by, and far less than anything in a level measures.
constexpr float kGapSlack = 0.01f;

/// A base class, so that the triangles are there before the shape that refers to them.
struct TriangleStore {
    // Three corners make a triangle and one or two left over are dropped: 7 corners give two
    // triangles. Comparing `i + 2` avoids `size() - 2`, which would wrap around for fewer than two
    // corners.
    explicit TriangleStore(std::span<const Vector3> corners) {
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            triangles.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
        }
    }

    btTriangleMesh triangles;
};

// The Bullet base builds its tree in its constructor and keeps a pointer to `triangles`, so the
// store must be filled before it and outlive it. The order of the bases ensures both.
struct TriangleShape final : TriangleStore, btBvhTriangleMeshShape {
    explicit TriangleShape(std::span<const Vector3> corners)
        : TriangleStore(corners), btBvhTriangleMeshShape(&triangles, true) {}
};

// The cast is unchecked: the caller must know that the shape is convex.
const btConvexShape& AsConvex(const Shape& shape) {
    return static_cast<const btConvexShape&>(*shape.Geometry());
}

/// Calls `visit` with the shape if it is convex, or else with each of its triangles near `region` whose box, in the
/// shape's own space, `wanted` accepts; until `visit` returns false.
template <class Wanted, class Visitor>
void ForEachConvexPart(const Shape& shape, const Bounds& region, Wanted wanted, Visitor visit) {
    // A convex shape is visited whatever `region` and `wanted` say, so visitors have to check the
    // distance themselves.
    if (shape.IsConvex()) {
        visit(AsConvex(shape));
        return;
    }

    struct Callback final : btTriangleCallback {
        Callback(Wanted& wanted, Visitor& visit) : wanted(wanted), visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override {
            if (done) return;  // The tree cannot be left early.
            btVector3 min = corners[0], max = corners[0];
            for (int i = 1; i < 3; ++i) {
                min.setMin(corners[i]);
                max.setMax(corners[i]);
            }
            if (!wanted(Bounds::FromMinMax(FromBullet(min), FromBullet(max)))) return;
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Bullet's default margin would thicken the triangle and make contacts come too early.
            // The triangle lives on the stack, so a visitor must not keep a reference to it.
            triangle.setMargin(0);
            done = !visit(triangle);
        }
        Wanted& wanted;
        Visitor& visit;
        bool done = false;
    } callback(wanted, visit);
    const Pose toLocal = Inverse(shape.pose);
    // The tree is searched in the mesh's own space. The box around a turned region is larger than
    // the region, which may bring in extra triangles but loses none.
    const Bounds local = region.Transformed(Trs(toLocal.position, toLocal.rotation, kOne));
    static_cast<const btConcaveShape*>(shape.Geometry())
        ->processAllTriangles(&callback, ToBullet(local.Min()), ToBullet(local.Max()));
}

/// How far apart two boxes are at the least; zero where they overlap.
float DistanceBetween(const Bounds& a, const Bounds& b) {
    // An axis on which the boxes overlap counts as zero: gaps of 3, 4 and -1 along the axes give a
    // distance of 5.
    const Vector3 apart = Max(Abs(a.center - b.center) - a.extents - b.extents, kZero);
    return Length(apart);
}

// The normal points from `b` towards `a`, and the point lies on the surface of `b`. Two spheres of
// radius 1 with centres 1.5 apart have cores 1.5 apart, hence a distance of 1.5 - 1 - 1 = -0.5.
Shape::Gap ConvexGap(const btConvexShape& a, const Pose& poseA, const btConvexShape& b, const Pose& poseB) {
    // Measured in the first shape's space, between the shapes without their margins.
    btGjkEpaSolver2::sResults cores;
    if (!btGjkEpaSolver2::Distance(&a, btTransform::getIdentity(), &b, ToBullet(Inverse(poseA) * poseB), {1, 0, 0},
                                   cores)) {
        // The cores themselves overlap, so there is no direction to report. The zero normal tells
        // callers so, and the distance is then merely an upper bound, not the true depth.
        return {-a.getMargin() - b.getMargin(), poseA.position, kZero};
    }
    const Vector3 normal = poseA.rotation * FromBullet(cores.normal);
    return {cores.distance - a.getMargin() - b.getMargin(),
            poseA.TransformPoint(FromBullet(cores.witnesses[1])) + normal * b.getMargin(), normal};
}

/// Advances by what the gap allows, again and again; between convex shapes that never passes the first touch.
std::optional<Shape::Hit> ConvexSweep(const btConvexShape& a, const Pose& start, Vector3 direction, float maxDistance,
                                      const btConvexShape& b, const Pose& poseB) {
    Shape::Hit hit{0, kZero, kZero};
    for (int round = 0; round < kMaxSweepRounds; ++round) {
        const Shape::Gap gap = ConvexGap(a, {start.position + direction * hit.distance, start.rotation}, b, poseB);
        hit.point = gap.point;
        // Cores that overlap at the start give no hit. If they come to overlap later, the shapes
        // have met on the way, and the normal of the round before stands.
        if (gap.normal == kZero) return round == 0 ? std::nullopt : std::optional(hit);
        hit.normal = gap.normal;
        const float approach = -Dot(direction, gap.normal);
        // The shape moves away or nearly along the surface. The plane between two convex shapes
        // then keeps them apart for good, so no later round could find a touch.
        if (approach < 0.001f) return std::nullopt;
        if (gap.distance < kSweepTolerance) break;
        // The gap is measured along the normal, the travel along `direction`: a gap of 1
        // approached at 0.5 allows a step of 2.
        hit.distance += gap.distance / approach;
        if (hit.distance > maxDistance) return std::nullopt;
    }
    return hit;
}

std::optional<Shape::Hit> RaycastBox(const Shape& box, const Ray& ray, float maxDistance) {
    const Vector3 extents = FromBullet(static_cast<const btBoxShape&>(AsConvex(box)).getHalfExtentsWithMargin());
    const Ray local(box.pose.InverseTransformPoint(ray.origin), Inverse(box.pose.rotation) * ray.direction);
    const std::optional<float> distance = Bounds{kZero, extents}.Raycast(local);
    if (!distance || *distance <= 0 || *distance > maxDistance) return std::nullopt;

    const Vector3 point = local.GetPoint(*distance);
    const Vector3 depth = extents - Abs(point);
    // The hit lies on the face with the least depth. With extents (1, 2, 3) and the point (1, 0.5,
    // -1) the depths are (0, 1.5, 2), so the face is x and the normal +x. On an edge y wins over
    // x, and x over z.
    const int face = depth.y <= depth.x && depth.y <= depth.z ? 1 : depth.x <= depth.z ? 0 : 2;
    Vector3 normal = kZero;
    normal[face] = Sign(point[face]);
    return Shape::Hit{*distance, ray.GetPoint(*distance), box.pose.rotation * normal};
}

std::optional<Shape::Hit> RaycastTriangles(const Shape& mesh, const Ray& ray, float maxDistance) {
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = FromBullet(hitNormal);
            // Bullet takes the returned fraction as its new limit, so later triangles are reported
            // only if they are nearer, and the last normal stored belongs to the nearest hit.
            return fraction;
        }
        std::optional<Vector3> normal;
    };
    const Bounds bounds = mesh.GetBounds();
    // Bullet casts between two points, so an unlimited distance must become finite. This length
    // reaches past the far side of the mesh; a fraction of 0.25 on a length of 20 is then a
    // distance of 5.
    const float length = std::min(maxDistance, Distance(ray.origin, bounds.center) + Length(bounds.extents) + 1);
    const btVector3 from = ToBullet(mesh.pose.InverseTransformPoint(ray.origin));
    const btVector3 to = ToBullet(mesh.pose.InverseTransformPoint(ray.GetPoint(length)));
    Nearest nearest(from, to, btTriangleRaycastCallback::kF_FilterBackfaces);
    static_cast<btBvhTriangleMeshShape*>(mesh.Geometry())->performRaycast(&nearest, from, to);
    if (!nearest.normal) return std::nullopt;
    const float distance = nearest.m_hitFraction * length;
    return Shape::Hit{distance, ray.GetPoint(distance), mesh.pose.rotation * *nearest.normal};
}

}  // namespace

Shape Shape::Box(Vector3 halfExtents, const Pose& pose) {
    auto box = std::make_shared<btBoxShape>(ToBullet(Max(Abs(halfExtents), Vector3(kMinExtent))));
    // Bullet has already given thin boxes a smaller margin, which must not be raised again. A
    // box's margin lies inside its extents, so this leaves the outer size alone.
    box->setMargin(std::min(box->getMargin(), kMargin));
    return {box, pose};
}

Shape Shape::Sphere(float radius, Vector3 center) {
    return {std::make_shared<btSphereShape>(std::max(std::abs(radius), kMinExtent)), {center}};
}

Shape Shape::Capsule(float radius, float height, int axis, Vector3 center) {
    radius = std::max(std::abs(radius), kMinExtent);
    // `height` includes both caps, while Bullet wants the part between them: height 2 and radius
    // 0.5 leave 1. A capsule too short for a shaft becomes a sphere, which may be taller than
    // `height`.
    const float shaft = height - 2 * radius;
    if (shaft < kMinExtent) return Sphere(radius, center);
    if (axis == 0) return {std::make_shared<btCapsuleShapeX>(radius, shaft), {center}};
    if (axis == 1) return {std::make_shared<btCapsuleShape>(radius, shaft), {center}};
    return {std::make_shared<btCapsuleShapeZ>(radius, shaft), {center}};
}

Shape Shape::ConvexHull(std::span<const Vector3> points) {
    if (points.empty()) return {};
    btConvexHullComputer computer;
    computer.compute(&points[0].x, sizeof(Vector3), int(points.size()), 0, 0);
    Bounds bounds{points[0]};
    for (const Vector3& point : points) bounds.Encapsulate(point);

    auto hull = std::make_shared<btConvexHullShape>();
    for (int i = 0; i < computer.vertices.size(); ++i) {
        // Vertices are stored around the centre of their bounds and the pose carries the offset: x
        // from 4 to 6 becomes -1 to 1 at x = 5. The bounds are recalculated once at the end, after
        // the margin that they include is set.
        hull->addPoint(computer.vertices[i] - ToBullet(bounds.center), false);
    }
    hull->setMargin(kMargin);
    hull->recalcLocalAabb();
    return {hull, {bounds.center}};
}

Shape Shape::Triangles(std::span<const Vector3> corners) {
    if (corners.size() < 3) return {};
    return {std::make_shared<TriangleShape>(corners), {}};
}

bool Shape::IsConvex() const {
    return _geometry->isConvex();
}

Bounds Shape::GetBounds() const {
    btVector3 min, max;
    _geometry->getAabb(ToBullet(pose), min, max);
    return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

Vector3 Shape::LocalExtents() const {
    return Shape(_geometry, {}).GetBounds().extents;
}

std::optional<Shape::Gap> Shape::GapTo(const Shape& other, float reach) const {
    return NearestPart(other, reach, /*anyWillDo=*/false);
}

std::optional<Shape::Gap> Shape::NearestPart(const Shape& other, float reach, bool anyWillDo) const {
    Bounds region = GetBounds();
    const Pose toOther = Inverse(other.pose);
    const Bounds own = region.Transformed(Trs(toOther.position, toOther.rotation, kOne));
    // Comes after `own` is taken: triangles are fetched from the widened region but judged by
    // their distance from the shape itself.
    region.Expand(2 * reach);
    std::optional<Gap> least;
    const auto limit = [&] { return least ? least->distance : reach; };
    // A triangle whose box is farther away than the nearest part so far cannot be nearer, except by what the
    // distance algorithm gets wrong, which is far less than the slack.
    const auto mayBeNearer = [&](const Bounds& part) { return DistanceBetween(own, part) <= limit() + kGapSlack; };
    ForEachConvexPart(other, region, mayBeNearer, [&](const btConvexShape& part) {
        const Gap gap = ConvexGap(AsConvex(*this), pose, part, other.pose);
        // Being equal to the limit counts, so with a reach of 0 shapes that just touch overlap.
        // Each part accepted lowers the limit for those after it.
        if (gap.distance <= limit()) least = gap;
        return !(anyWillDo && least);
    });
    return least;
}

bool Shape::Overlaps(const Shape& other) const {
    if (IsConvex()) return NearestPart(other, 0, /*anyWillDo=*/true).has_value();
    // Swapping the two lets a mesh ask about a convex shape, and goes one call deep at most. Two
    // meshes are never reported as overlapping.
    return other.IsConvex() && other.Overlaps(*this);
}

Vector3 Shape::ClosestPoint(Vector3 point) const {
    if (_geometry->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        return pose.TransformPoint(Bounds{kZero, LocalExtents()}.ClosestPoint(pose.InverseTransformPoint(point)));
    }
    const Bounds bounds = GetBounds();
    // The reach covers the farthest corner of the bounds, so the surface is within it. The probe
    // is a sphere of `kMinExtent`, not a true point, so a point closer than that to the surface is
    // returned as it is.
    const auto gap = Sphere(0, point).GapTo(*this, Distance(point, bounds.center) + Length(bounds.extents));
    return gap && gap->distance > 0 ? gap->point : point;
}

std::optional<Shape::Hit> Shape::Raycast(const Ray& ray, float maxDistance) const {
    if (_geometry->getShapeType() == BOX_SHAPE_PROXYTYPE) return RaycastBox(*this, ray, maxDistance);
    if (!IsConvex()) return RaycastTriangles(*this, ray, maxDistance);
    const btSphereShape tip(0);
    // A sphere is all margin around a point, so a sweep begun inside it could report a hit at
    // distance 0. This check makes rays that start inside a shape miss it.
    if (ConvexGap(tip, {ray.origin}, AsConvex(*this), pose).distance <= 0) return std::nullopt;
    return ConvexSweep(tip, {ray.origin}, ray.direction, maxDistance, AsConvex(*this), pose);
}

std::optional<Shape::Hit> Shape::Sweep(Vector3 direction, float maxDistance, const Shape& other) const {
    Bounds region = GetBounds();
    const Bounds goal = other.GetBounds();
    // Beyond this length the shape has passed the other, so the search region stays finite even
    // when `maxDistance` is not.
    const float length =
        std::min(maxDistance, Distance(region.center, goal.center) + Length(region.extents + goal.extents));
    region.Encapsulate(Bounds{region.center + direction * length, region.extents});
    std::optional<Hit> first;
    const auto any = [](const Bounds&) { return true; };
    ForEachConvexPart(other, region, any, [&](const btConvexShape& part) {
        // Triangles come in no order of distance, so the sweep goes through them all, and each hit
        // shortens the way that the next may take.
        const float limit = first ? first->distance : length;
        if (auto hit = ConvexSweep(AsConvex(*this), pose, direction, limit, part, other.pose)) first = hit;
        return true;
    });
    return first;
}

}  // namespace Varkel
