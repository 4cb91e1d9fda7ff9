/*
 * Holds the plain geometry of an outline: copying its corner positions out, telling its winding
 * direction and testing whether a point lies inside. Both tests join the last corner to the first
 * themselves, so the corner list need not repeat its first point.
 */
#include "visuals/polygons/polygon.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(Corner, position);
VARKEL_FIELDS(Polygon, corners, noCollider, skinScale, openShape, noFill, height);

std::vector<Vector2> Corner::CornerToVector2Array(const std::vector<Corner>& corners) {
    std::vector<Vector2> positions;
    positions.reserve(corners.size());
    for (const Corner& corner : corners) positions.push_back(corner.position);
    return positions;
}

Polygon::Polygon(std::vector<Corner> corners, float skinScale, bool noCollider, bool openShape, bool noFill,
                 float height)
    : corners(std::move(corners)),
      noCollider(noCollider),
      skinScale(skinScale),
      openShape(openShape),
      noFill(noFill),
      height(height) {}

void Polygon::AddPositions2List(std::vector<Vector2>& list, bool closedShape) const {
    for (const Corner& corner : corners) list.push_back(corner.position);
    // An empty polygon has no first corner to repeat, hence the check before front().
    if (closedShape && !corners.empty()) list.push_back(corners.front().position);
}

std::vector<Vector2> Polygon::ToVector2Array(bool closedShape) const {
    std::vector<Vector2> positions;
    positions.reserve(corners.size() + 1);
    AddPositions2List(positions, closedShape);
    return positions;
}

bool Polygon::IsClockWise(const Polygon& polygon) {
    const std::vector<Corner>& corners = polygon.corners;
    if (corners.size() < 3) return true;
    float sum = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vector2 a = corners[i].position;
        Vector2 b = corners[(i + 1) % corners.size()].position;
        // The sum ends up as twice the signed area, positive for counterclockwise. The corners
        // (0,1), (-1,-1), (1,-1) give 1 + 2 + 1 = 4, so that triangle is not clockwise.
        sum += a.x * b.y - b.x * a.y;
    }
    return sum <= 0;
}

bool Polygon::Contains(const Polygon& polygon, Vector2 position) {
    const std::vector<Corner>& corners = polygon.corners;
    // Counts the edges crossed by a ray from the point towards negative x, falling edges as +1 and
    // rising ones as -1. For (0,0) in the triangle (0,1), (-1,-1), (1,-1) only the first edge
    // counts, which makes 1 and means inside.
    int winding = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vector2 start = corners[i].position;
        Vector2 end = corners[(i + 1) % corners.size()].position;
        Vector2 direction = end - start;
        Vector2 offset = position - start;
        bool left = direction.x * offset.y - direction.y * offset.x > 0;
        // Each edge covers its lower end and not its upper one, so a point level with a corner is counted once by
        // the two edges that meet there, and never twice.
        if (end.y <= position.y && position.y < start.y) {
            if (left) ++winding;
        } else if (start.y <= position.y && position.y < end.y) {
            if (!left) --winding;
        }
    }
    return winding != 0;
}

}  // namespace Varkel
