#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/reflect/reflected.h"

namespace Varkel {

/// One point of an outline, in the owner's local plane.
struct Corner {
    VARKEL_RECORD(Corner);

    Corner() = default;
    explicit Corner(Vector2 position) : position(position) {}

    static std::vector<Vector2> CornerToVector2Array(const std::vector<Corner>& corners);

    bool operator==(const Corner&) const = default;

    Vector2 position{};
};

/// One closed outline, as platforms store it and polygon drawers draw it. Either winding.
struct Polygon {
    VARKEL_RECORD(Polygon);

    Polygon() = default;
    Polygon(std::vector<Corner> corners, float skinScale, bool noCollider, bool openShape, bool noFill, float height);

    /// Appends the corner positions, and with `closedShape` the first one again.
    void AddPositions2List(std::vector<Vector2>& list, bool closedShape) const;
    std::vector<Vector2> ToVector2Array(bool closedShape) const;

    /// Clockwise with y up. Fewer than three corners, or no area, count as clockwise.
    static bool IsClockWise(const Polygon& polygon);

    /// Whether `position` lies inside, by winding number. A point on the outline may go either way.
    static bool Contains(const Polygon& polygon, Vector2 position);

    bool operator==(const Polygon&) const = default;

    std::vector<Corner> corners;
    /// The platform makes no collider for this one.
    bool noCollider = false;
    /// Scale of the edge and corner sprites; below 0.0001 they keep their size.
    float skinScale = 1;
    /// Kept with the outline for editing; nothing draws it differently.
    bool openShape = false;
    /// The collider is a band along the outline instead of a filled shape. The fill is drawn either way.
    bool noFill = false;
    /// Depth of the side walls.
    float height = 0;
};

}  // namespace Varkel
