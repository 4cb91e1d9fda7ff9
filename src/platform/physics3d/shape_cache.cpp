/*
 * Swaps a freshly made shape for one on earlier geometry with the same key, so equal primitives
 * end up sharing one Bullet object. The map holds only weak pointers, so the shapes handed out own
 * the geometry. An entry that outlives them is refilled by the next equal shape or erased in a
 * sweep.
 */
#include "platform/physics3d/shape_cache.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <bit>

namespace Varkel {

std::optional<ShapeCache::Key> ShapeCache::KeyOf(const Shape& shape) {
    const btCollisionShape& geometry = *shape.Geometry();
    // Comparing bits keeps the order of keys strict even for NaN, though 0 and -0 count as
    // different sizes.
    const auto bits = [](btScalar value) { return std::bit_cast<uint32_t>(float(value)); };
    switch (const int kind = geometry.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(geometry);
            const btVector3& half = box.getHalfExtentsWithoutMargin();
            return Key{kind, {bits(half.x()), bits(half.y()), bits(half.z()), bits(box.getMargin())}};
        }
        case SPHERE_SHAPE_PROXYTYPE:
            return Key{kind, {bits(static_cast<const btSphereShape&>(geometry).getRadius()), 0, 0, 0}};
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(geometry);
            return Key{kind,
                       {bits(capsule.getRadius()), bits(capsule.getHalfHeight()), uint32_t(capsule.getUpAxis()), 0}};
        }
        default: return std::nullopt;
    }
}

Shape ShapeCache::Share(Shape made) {
    if (!made) return made;
    const std::optional<Key> key = KeyOf(made);
    if (!key) return made;
    std::weak_ptr<btCollisionShape>& kept = _shapes[*key];
    if (auto geometry = kept.lock()) return {std::move(geometry), made.pose};
    kept = made._geometry;
    // `made` still owns the new geometry, so the sweep cannot drop the entry just added.
    if (_shapes.size() >= _sweepAt) ForgetUnused();
    return made;
}

size_t ShapeCache::Count() const {
    return size_t(std::ranges::count_if(_shapes, [](const auto& entry) { return !entry.second.expired(); }));
}

void ShapeCache::ForgetUnused() {
    std::erase_if(_shapes, [](const auto& entry) { return entry.second.expired(); });
    // With 50 survivors the next sweep waits for 100 entries, with 10 for 64.
    _sweepAt = std::max(kFirstSweep, 2 * _shapes.size());
}

}  // namespace Varkel
