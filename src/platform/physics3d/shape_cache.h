#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/physics3d/shape.h"

namespace Varkel {

/// Hands out one geometry for all the boxes, spheres and capsules of the same kind and size, so that a crowd of alike
/// bodies keeps a few shapes in memory rather than one for each collider, and the simulation finds them in cache.
/// Geometry is never changed once made: a collider that is resized gets other geometry, and the rest keep theirs.
/// Hulls and triangles are kept as they come.
class ShapeCache {
public:
    /// `made`, or the same shape on the geometry of an earlier one that is alike and still in use.
    Shape Share(Shape made);

    /// Geometries that are shared and still in use.
    size_t Count() const;

private:
    /// The shape's kind and its sizes, bit for bit.
    struct Key {
        int kind;
        std::array<uint32_t, 4> sizes;
        auto operator<=>(const Key&) const = default;
    };

    static std::optional<Key> KeyOf(const Shape& shape);
    void ForgetUnused();

    std::map<Key, std::weak_ptr<btCollisionShape>> _shapes;
    /// Geometry that nothing uses any more is forgotten when the map has grown to this size.
    size_t _sweepAt = kFirstSweep;
    static constexpr size_t kFirstSweep = 64;
};

}  // namespace Varkel
