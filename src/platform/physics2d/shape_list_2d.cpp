/*
 * Maps collider outlines into body space and stores them as Box2D circles, edges and convex
 * polygons. Outlines are cleaned of near-duplicate points, put in anticlockwise order, cut into
 * triangles and merged again into larger convex pieces; those with almost no area become edges
 * instead. The order of points matters throughout, because the convexity test, the merging and the
 * normals all assume anticlockwise corners.
 */
#include "platform/physics2d/shape_list_2d.h"

#include "platform/math/outline.h"

namespace Varkel {
namespace {

constexpr float kShortestEdge = b2_linearSlop;
constexpr float kSmallestArea = 1e-5f;

using Piece = std::vector<Vector2>;

// Needs a strict left turn at every corner, so corners in a straight line fail as well as
// clockwise ones.
bool IsConvex(const Piece& piece) {
    for (size_t i = 0, count = piece.size(); i < count; ++i) {
        const Vector2 corner = piece[(i + 1) % count];
        if (Cross(corner - piece[i], piece[(i + 2) % count] - corner) <= 0) return false;
    }
    return true;
}

/// Adds a triangle to a piece that shares an edge with it, if the result is still one Box2D polygon.
/// Fewer seams mean fewer places for a sliding body to catch on.
bool TryGrow(Piece& piece, const Piece& triangle) {
    if (piece.size() == b2_maxPolygonVertices) return false;
    for (size_t i = 0; i < piece.size(); ++i) {
        for (size_t j = 0; j < 3; ++j) {
            // Both run anticlockwise, so they pass along a shared edge in opposite directions.
            // Exact comparison works because the corners are copies from one outline.
            if (piece[i] != triangle[(j + 1) % 3] || piece[(i + 1) % piece.size()] != triangle[j]) continue;
            Piece grown = piece;
            // The third corner goes between the edge's ends: edge A, B with triangle B, A, C
            // becomes A, C, B.
            grown.insert(grown.begin() + i + 1, triangle[(j + 2) % 3]);
            if (!IsConvex(grown)) return false;
            piece = std::move(grown);
            return true;
        }
    }
    return false;
}

}  // namespace

void ShapeList2D::AddBox(Vector2 size) {
    const Vector2 half = size / 2.f;
    // Going through AddOutline handles mirroring, and a box without height becomes a line.
    AddOutline(std::array{-half, Vector2(half.x, -half.y), half, Vector2(-half.x, half.y)});
}

void ShapeList2D::AddCircle(Vector2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(Map(center));
    circle.m_radius = MapRadius(radius);
    if (circle.m_radius > 0 && circle.m_p.IsValid()) _shapes.emplace_back(circle);
}

void ShapeList2D::AddCapsule(Vector2 from, Vector2 to, float radius) {
    AddCircle(from, radius);
    const Vector2 a = Map(from), b = Map(to);
    // Ends that nearly coincide leave just the first circle. The negated test also catches NaN.
    if (!(Distance(a, b) > kShortestEdge)) return;
    AddCircle(to, radius);

    // A polygon has a skin; taking that off keeps its corners inside the round ends.
    const Vector2 side = Normalize(Vector2(a.y - b.y, b.x - a.x)) * (MapRadius(radius) - b2_polygonRadius);
    AddConvex(std::array{a - side, b - side, b + side, a + side});
}

void ShapeList2D::AddLine(std::span<const Vector2> points) {
    const std::vector<Vector2> line = MapDistinct(points);
    for (size_t i = 1; i < line.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToBox2d(line[i - 1]), ToBox2d(line[i]));
        _shapes.emplace_back(edge);
    }
}

void ShapeList2D::AddOutline(std::span<const Vector2> points) {
    std::vector<Vector2> outline = MapDistinct(points);
    if (outline.size() > 1 && Distance(outline.front(), outline.back()) <= kShortestEdge) outline.pop_back();
    const float area = SignedArea(outline);
    // Hands on the unmapped points, because AddLine maps them itself.
    if (std::abs(area) < kSmallestArea) return AddLine(points);
    // A mirroring matrix turns the order round.
    if (area < 0) std::ranges::reverse(outline);

    const std::vector<int> indices = Triangulate(outline);
    std::vector<Piece> pieces;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Piece triangle{outline[indices[i]], outline[indices[i + 1]], outline[indices[i + 2]]};
        // The search stops at the first piece that takes the triangle, so it is added once; if
        // none does, it starts a new piece.
        if (std::ranges::none_of(pieces, [&](Piece& piece) { return TryGrow(piece, triangle); }))
            pieces.push_back(triangle);
    }
    for (const Piece& piece : pieces) AddConvex(piece);
}

// The reference lasts until the next Add call, which may move the stored shapes.
const b2Shape& ShapeList2D::operator[](size_t index) const {
    return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, _shapes[index]);
}

// A circle stays a circle under uneven scale and takes the larger one: radius 1 scaled by (2, 3)
// becomes 3.
float ShapeList2D::MapRadius(float radius) const {
    return radius * std::max(Length(Vector2(_toBody[0])), Length(Vector2(_toBody[1])));
}

std::vector<Vector2> ShapeList2D::MapDistinct(std::span<const Vector2> points) const {
    std::vector<Vector2> mapped;
    for (const Vector2& point : points) {
        const Vector2 next = Map(point);
        // Compares with the last point kept, not the last one read, so many tiny steps still add
        // up to an edge.
        if (ToBox2d(next).IsValid() && (mapped.empty() || Distance(mapped.back(), next) > kShortestEdge))
            mapped.push_back(next);
    }
    return mapped;
}

/// Fills the polygon in by hand, because Box2D's own hull builder aborts on a thin one.
void ShapeList2D::AddConvex(std::span<const Vector2> corners) {
    // Also refuses clockwise corners and a NaN area.
    if (!(SignedArea(corners) >= kSmallestArea)) return;
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(corners.size());
    for (int i = 0; i < polygon.m_count; ++i) {
        const Vector2 edge = corners[(i + 1) % corners.size()] - corners[i];
        polygon.m_vertices[i] = ToBox2d(corners[i]);
        // Outward is to the right of an anticlockwise edge: a bottom edge along (1, 0) gets (0,
        // -1).
        polygon.m_normals[i] = ToBox2d(Normalize(Vector2(edge.y, -edge.x)));
        polygon.m_centroid += ToBox2d(corners[i] / static_cast<float>(corners.size()));
    }
    _shapes.emplace_back(polygon);
}

}  // namespace Varkel
