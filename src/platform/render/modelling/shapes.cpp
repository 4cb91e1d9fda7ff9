/*
 * Generates the vertices, normals, uvs and triangles of the basic shapes. Nearly everything passes
 * through `AddGrid`, which asks a callback for each vertex and joins neighbours with
 * `AddTriangle`. Round shapes are a rim of points with normals, turned about y by `Revolve`;
 * extrusions sweep a wall section around an outline. Outlines must run anticlockwise, because
 * `Outward` takes the right-hand side of an edge as the outside. Points that should coincide must
 * be equal to the last bit, since triangles are dropped by exact comparison.
 */
#include "platform/render/modelling/shapes.h"

#include <algorithm>

#include "platform/math/outline.h"

namespace Varkel::Shapes {
namespace {

/// Faces that meet at more than about 40 degrees keep a crease.
constexpr float kSmoothCosine = 0.76f;
// Four steps put five points on each rounded corner.
constexpr int kCornerSteps = 4;
// Shared by the bevels of an extrusion and the rounded ends of a tube.
constexpr int kBevelSteps = 3;

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

/// A point of an outline with its outward normal. A crease is two of them for the same point.
struct Rim {
    // The place in the outline, which `Extrude` uses to find the mitre. `Revolve` ignores it.
    int index;
    Vector2 point;
    Vector2 normal;
};

Vector2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// `steps` must not be 0.
float Fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

void AddVertex(MeshData& mesh, const Vertex& vertex) {
    mesh.vertices.push_back(vertex.position);
    mesh.normals.push_back(vertex.normal);
    mesh.uvs.push_back(vertex.uv);
}

/// Winds the triangle to agree with its normals, and leaves it out if two corners coincide.
void AddTriangle(MeshData& mesh, int a, int b, int c) {
    const std::vector<Vector3>& at = mesh.vertices;
    // Grids collapse at poles and at creases, where whole rows or columns share a place. The
    // comparison is exact, so nearly equal corners still make a triangle.
    if (at[a] == at[b] || at[b] == at[c] || at[c] == at[a]) return;
    // A negative product means that the winding faces against the normals, so callers may pass the
    // corners in either order. The normals must already be in the mesh.
    if (Dot(Cross(at[b] - at[a], at[c] - at[a]), mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) {
        std::swap(b, c);
    }
    // Makes the first submesh when there is none and keeps its triangles otherwise.
    mesh.subMeshes.resize(1);
    mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {a, b, c});
}

/// Adds `rows` by `columns` vertices and the quads between them.
template <class VertexAt>
void AddGrid(MeshData& mesh, int rows, int columns, VertexAt vertexAt) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int here = mesh.VertexCount();
            AddVertex(mesh, vertexAt(row, column));
            // The first row and column have no neighbours behind them yet.
            if (row == 0 || column == 0) continue;
            // With 3 columns, vertex 4 closes the quad 0, 1, 3, 4 with the triangles 0, 3, 4 and
            // 0, 4, 1. Counting from `here` lets a grid follow other vertices in the same mesh.
            AddTriangle(mesh, here - columns - 1, here - 1, here);
            AddTriangle(mesh, here - columns - 1, here, here - columns);
        }
    }
}

/// The points without repeats, running anticlockwise.
std::vector<Vector2> Tidy(std::span<const Vector2> points) {
    std::vector<Vector2> tidy(points.begin(), points.end());
    // Removes neighbouring repeats; a last point equal to the first one stays.
    tidy.erase(std::unique(tidy.begin(), tidy.end()), tidy.end());
    if (SignedArea(tidy) < 0) std::ranges::reverse(tidy);
    return tidy;
}

Vector2 Outward(Vector2 from, Vector2 to) {
    // As long as the edge itself, which `TraceRim` uses as a weight. An edge running right, as
    // along the bottom of an anticlockwise outline, gives a normal pointing down.
    return {to.y - from.y, from.x - to.x};
}

/// Longer edges count for more, so a flat side stays flat up to its rounded corner.
std::vector<Rim> TraceRim(const std::vector<Vector2>& points, bool closed) {
    const int count = static_cast<int>(points.size());
    std::vector<Rim> rim;
    for (int i = 0; i < count; ++i) {
        Vector2 before = Outward(points[(i + count - 1) % count], points[i]);
        Vector2 after = Outward(points[i], points[(i + 1) % count]);
        // An end of an open line has one edge, which stands in for the missing one.
        if (!closed && i == 0) before = after;
        if (!closed && i == count - 1) after = before;
        if (Dot(glm::normalize(before), glm::normalize(after)) > kSmoothCosine) {
            // The vectors already have the length of their edges, so multiplying by it again
            // weighs by the square: edges of 3 and 1 count 9 to 1.
            rim.push_back({i, points[i], glm::normalize(before * Length(before) + after * Length(after))});
        } else {
            // Two entries at one point give each face its own normal. The strip between them has
            // no width, and `AddTriangle` drops it.
            rim.push_back({i, points[i], glm::normalize(before)});
            rim.push_back({i, points[i], glm::normalize(after)});
        }
    }
    // The grid needs the first entry again to close the ring. At a crease that entry carries the
    // normal of the closing edge, as it should.
    if (closed) rim.push_back(rim.front());
    return rim;
}

MeshData Revolve(const std::vector<Rim>& rim, int sides, float degrees) {
    const int rows = static_cast<int>(rim.size());
    MeshData mesh;
    AddGrid(mesh, rows, sides + 1, [&](int row, int column) {
        // The last column reuses the angle of the first, while its uv still goes on to 1.
        const int facet = degrees >= 360 ? column % sides : column;  // The seam must close to the last bit.
        const Vector2 out = OnCircle(degrees * kDeg2Rad * Fraction(facet, sides));
        // The flat x becomes the distance from the axis and y the height.
        const auto turn = [&](Vector2 flat) { return Vector3(out.x * flat.x, flat.y, out.y * flat.x); };
        return Vertex{turn(rim[row].point), turn(rim[row].normal), {Fraction(column, sides), Fraction(row, rows - 1)}};
    });
    return mesh;
}

/// For each point, the move that takes both its edges one unit outward.
std::vector<Vector2> Mitres(const std::vector<Vector2>& points) {
    constexpr float kSharpest = 0.15f;
    std::vector<Vector2> mitres;
    for (size_t i = 0, count = points.size(); i < count; ++i) {
        const Vector2 before = glm::normalize(Outward(points[(i + count - 1) % count], points[i]));
        const Vector2 after = glm::normalize(Outward(points[i], points[(i + 1) % count]));
        // At a square corner the normals (1, 0) and (0, 1) give (1, 1), which shifts both edges by
        // one. On a straight line the result is the normal itself. The lower bound keeps very
        // sharp corners from shooting far out.
        mitres.push_back((before + after) / std::max(1 + Dot(before, after), kSharpest));
    }
    return mitres;
}

/// Where a box's face is divided along one axis, so that its rounded edge gets even steps.
std::vector<float> BoxDivisions(float half, float radius) {
    if (radius <= 0) return {-half, half};
    // A face owns 45 degrees of the rounding at each edge, and this point falls on half of that,
    // 22.5 degrees. With half 1 and radius 0.5 the divisions are 0.5, about 0.707 and 1.
    const float flat = half - radius, middle = flat + radius * std::tan(kPi / 8);
    return {-half, -middle, -flat, flat, middle, half};
}

}  // namespace

// Lies centred in the xy plane and faces -z. Cells of 2 by 1 take 3 by 2 vertices, and neither
// count may be 0.
MeshData Sheet(Vector2 size, Vector2Int cells) {
    MeshData mesh;
    AddGrid(mesh, cells.y + 1, cells.x + 1, [&](int row, int column) {
        const Vector2 uv(Fraction(column, cells.x), Fraction(row, cells.y));
        return Vertex{Vector3((uv - 0.5f) * size, 0), {0, 0, -1}, uv};
    });
    return mesh;
}

MeshData Box(Vector3 size, float radius) {
    const Vector3 half = size / 2.0f;
    // A larger radius would turn the core inside out.
    radius = std::min({radius, half.x, half.y, half.z});
    const Vector3 core = half - radius;
    MeshData mesh;
    // Each face is a grid with its own vertices, so a box without rounding keeps hard edges.
    for (const Vector3& out : {Vector3(1, 0, 0), {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}) {
        const Vector3 up = out.y == 0 ? Vector3(0, 1, 0) : Vector3(0, 0, out.y), right = Cross(out, up);
        // `right` and `up` may point along a negative axis, while a half size must be positive.
        const Vector2 face(std::abs(Dot(half, right)), std::abs(Dot(half, up)));
        const std::vector<float> xs = BoxDivisions(face.x, radius), ys = BoxDivisions(face.y, radius);
        AddGrid(mesh, static_cast<int>(ys.size()), static_cast<int>(xs.size()), [&](int row, int column) {
            const Vector3 sharp = out * half + right * xs[column] + up * ys[row];
            // The nearest point of the core. The rounded surface lies one radius away from it,
            // towards the sharp point.
            const Vector3 inner = glm::clamp(sharp, -core, core);
            // Without a radius both points coincide and leave no direction to normalise.
            const Vector3 normal = radius > 0 ? glm::normalize(sharp - inner) : out;
            return Vertex{inner + normal * radius, normal, Vector2(xs[column], ys[row]) / face * 0.5f + 0.5f};
        });
    }
    return mesh;
}

MeshData Capsule(float bottomRadius, float topRadius, float length, int sides) {
    // The angle at which the side touches both caps. Radii of 1 and 0.5 at a length of 1 give asin
    // 0.5, or 30 degrees. The clamp keeps the sine in range when one cap nearly contains the
    // other.
    const float slope = length > 0 ? std::asin(std::clamp((bottomRadius - topRadius) / length, -0.99f, 0.99f)) : 0;
    const int steps = std::max(sides / 4, 2);
    std::vector<Rim> rim;
    const auto addArc = [&](float height, float radius, float from, float to) {
        for (int step = 0; step <= steps; ++step) {
            const Vector2 normal = OnCircle(glm::mix(from, to, Fraction(step, steps)));
            rim.push_back({0, Vector2(0, height) + normal * radius, normal});
        }
    };
    // Both arcs stop at the same slope, so the straight side between them has one normal and joins
    // the caps without a crease.
    addArc(-length / 2, bottomRadius, -kPi / 2, slope);
    // Without a length the bottom arc ends where the top arc begins, and one of the two rows is
    // enough.
    if (length == 0) rim.pop_back();
    addArc(length / 2, topRadius, slope, kPi / 2);
    // The cosine of a quarter turn is not exactly 0 in floating point. An exact 0 makes the poles
    // collapse, so that their empty triangles are dropped.
    rim.front().point.x = rim.back().point.x = 0;
    return Revolve(rim, sides, 360);
}

MeshData Cylinder(float bottomRadius, float topRadius, float height, float bevel, int sides) {
    const float half = height / 2;
    // Runs from the axis along the bottom, up the side and back to the axis. With a radius of 0
    // two points coincide, and `Tidy` removes one.
    const Vector2 corners[] = {{0, -half}, {bottomRadius, -half}, {topRadius, half}, {0, half}};
    return Lathe(RoundCorners(Tidy(corners), bevel, false), sides);
}

MeshData Torus(float radius, float thickness, float degrees, int sides) {
    // `sides` counts the steps along the ring; the tube's own section gets half as many, but at
    // least 6.
    const int around = std::max(sides / 2, 6);
    // An open arc needs ends, which `Tube` rounds off.
    if (degrees < 360) {
        std::vector<Vector3> path;
        for (int step = 0; step <= sides; ++step) {
            const Vector2 point = OnCircle(degrees * kDeg2Rad * Fraction(step, sides)) * radius;
            path.emplace_back(point.x, 0, point.y);
        }
        return Tube(path, thickness, thickness, around);
    }
    std::vector<Rim> rim;
    for (int step = 0; step <= around; ++step) {
        // The last step repeats the first exactly, so the section closes.
        const Vector2 normal = OnCircle(2 * kPi * Fraction(step % around, around));
        rim.push_back({0, Vector2(radius, 0) + normal * thickness, normal});
    }
    return Revolve(rim, sides, 360);
}

MeshData Lathe(std::span<const Vector2> profile, int sides, float degrees) {
    if (profile.size() < 2) return {};
    // Which way the profile runs only shows once it is closed along the axis.
    std::vector<Vector2> points(profile.begin(), profile.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2) return {};
    float area = 0;
    // Adds up twice the area between the profile and the axis. It is positive when the profile
    // runs upwards, the direction in which `Outward` points away from the axis.
    for (size_t i = 1; i < points.size(); ++i)
        area += (points[i].x + points[i - 1].x) * (points[i].y - points[i - 1].y);
    if (area < 0) std::ranges::reverse(points);

    std::vector<Rim> rim = TraceRim(points, false);
    for (Rim* end : {&rim.front(), &rim.back()}) {
        // On the axis all columns share one point. Where the surface is nearly level there, a
        // common vertical normal keeps the pole smooth; a steep tip such as a cone's keeps its
        // slanted normals.
        const bool isDome = end->point.x == 0 && std::abs(end->normal.y) > kSmoothCosine;
        if (isDome) end->normal = {0, glm::sign(end->normal.y)};
    }
    return Revolve(rim, sides, degrees);
}

MeshData Extrude(std::span<const Vector2> outline, float depth, float bevel) {
    std::vector<Vector2> points = Tidy(outline);
    // `Tidy` leaves a repeated closing point in place, which here would make an edge without
    // length.
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    if (points.size() < 3) return {};
    // The bevels of front and back may meet in the middle but not cross.
    bevel = std::min(bevel, depth / 2);

    Vector2 low = points[0], high = low;
    for (Vector2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const auto uvAt = [&](Vector2 point) { return (point - low) / (high - low); };

    // The wall's cross-section, front to back: x is how far out it lies, y is z.
    std::vector<Rim> wall;
    const int steps = bevel > 0 ? kBevelSteps : 0;
    for (int step = steps; step >= 0; --step) {
        const Vector2 normal = step == 0 ? Vector2(1, 0) : OnCircle(-kPi / 2 * Fraction(step, steps));
        // With depth 1 and bevel 0.1 the section goes from (-0.1, -0.5), facing front, to (0,
        // -0.4), facing outward. Without a bevel it is a single point.
        wall.push_back({0, Vector2(-bevel, bevel - depth / 2) + normal * bevel, normal});
    }
    for (int step = steps; step >= 0; --step) {
        // Walks the front half from its outermost entry back to its first, with z negated, so the
        // section continues to the back.
        wall.push_back({0, wall[step].point * Vector2(1, -1), wall[step].normal * Vector2(1, -1)});
    }

    const std::vector<Vector2> mitres = Mitres(points);
    const std::vector<Rim> rim = TraceRim(points, true);
    // Moves an outline point along its mitre, inward for a negative x. Both entries of a crease
    // share an index and so a place, which keeps the wall closed.
    const auto place = [&](int index, const Rim& ring) {
        return Vector3(points[index] + mitres[index] * ring.point.x, ring.point.y);
    };
    MeshData mesh;
    AddGrid(mesh, static_cast<int>(wall.size()), static_cast<int>(rim.size()), [&](int row, int column) {
        const Vector3 position = place(rim[column].index, wall[row]);
        return Vertex{position, Vector3(rim[column].normal * wall[row].normal.x, wall[row].normal.y), uvAt(position)};
    });

    // One triangulation of the original outline serves both faces. `AddTriangle` winds each to its
    // own normal.
    const std::vector<int> face = Triangulate(points);
    // The faces get vertices of their own, whose normals point straight along z.
    for (const Rim& ring : {wall.front(), wall.back()}) {
        const int first = mesh.VertexCount();
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            AddVertex(mesh, {place(i, ring), {0, 0, glm::sign(ring.point.y)}, uvAt(place(i, ring))});
        }
        for (size_t i = 0; i < face.size(); i += 3) {
            AddTriangle(mesh, first + face[i], first + face[i + 1], first + face[i + 2]);
        }
    }
    return mesh;
}

MeshData Tube(std::span<const Vector3> path, float startRadius, float endRadius, int sides) {
    struct Ring {
        Vector3 centre, along, across;
        float radius;
        /// The ring's place on a rounded end, as (outward, forward).
        Vector2 latitude{1, 0};
    };
    std::vector<Vector3> points(path.begin(), path.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const int last = static_cast<int>(points.size()) - 1;
    if (last < 1) return {};

    std::vector<Ring> rings;
    for (int i = 0; i <= last; ++i) {
        // The mean direction of the edges on both sides. At either end one of the differences is
        // zero, so `Normalize` has to accept a zero vector.
        const Vector3 along = Normalize(Normalize(points[i] - points[std::max(i - 1, 0)]) +
                                        Normalize(points[std::min(i + 1, last)] - points[i]));
        // Carries the previous ring's sideways direction along, so that the tube does not twist
        // between rings.
        const Vector3 hint = i > 0 ? rings.back().across : AnyPerpendicular(along);
        const Vector3 across = Normalize(ProjectOnPlane(hint, along));
        // The radius changes evenly from point to point, whatever the distance between them.
        rings.push_back({points[i], along, across, glm::mix(startRadius, endRadius, Fraction(i, last))});
    }
    for (int step = 1; step <= kBevelSteps; ++step) {
        const Vector2 latitude = step == kBevelSteps ? Vector2(0, 1) : OnCircle(kPi / 2 * Fraction(step, kBevelSteps));
        // Copies of the end rings shrink towards a pole one radius beyond the path. They go
        // outward on both sides, at 30, 60 and 90 degrees. The explicit copy is made before the
        // insertion can move the rings.
        rings.insert(rings.begin(), Ring(rings.front()))->latitude = latitude * Vector2(1, -1);
        rings.emplace_back(Ring(rings.back())).latitude = latitude;
    }

    const int rows = static_cast<int>(rings.size());
    MeshData mesh;
    AddGrid(mesh, rows, sides + 1, [&](int row, int column) {
        const Ring& ring = rings[row];
        // The remainder makes the last column equal the first, which closes the seam.
        const Vector2 out = OnCircle(2 * kPi * Fraction(column % sides, sides)) * ring.latitude.x;
        const Vector3 normal =
            ring.across * out.x + Cross(ring.along, ring.across) * out.y + ring.along * ring.latitude.y;
        return Vertex{ring.centre + normal * ring.radius, normal, {Fraction(column, sides), Fraction(row, rows - 1)}};
    });
    return mesh;
}

std::vector<Vector2> Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vector2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        // Starts at the top and alternates between tips and notches. Five points make ten corners,
        // 36 degrees apart.
        outline.push_back(OnCircle(kPi / 2 + kPi * Fraction(i, points)) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

// Replaces each corner by a short curve that starts and ends `reach` away from it on its two
// edges. A closed square becomes 20 points.
template <class Point>
std::vector<Point> RoundCorners(const std::vector<Point>& points, float reach, bool closed) {
    if (reach <= 0) return points;
    // Neighbouring curves stop just short of each other, or they would leave an edge too short to have a direction.
    constexpr float kMostOfAnEdge = 0.49f;
    std::vector<Point> rounded;
    for (size_t i = 0, count = points.size(); i < count; ++i) {
        const Point corner = points[i];
        // The ends of an open line have no second edge to curve into.
        if (!closed && (i == 0 || i == count - 1)) {
            rounded.push_back(corner);
            continue;
        }
        const auto towards = [&](Point other) {
            // On an edge of length 1 a reach of 0.2 stays 0.2, while 0.8 is cut to 0.49.
            return glm::mix(corner, other, std::min(reach / Distance(corner, other), kMostOfAnEdge));
        };
        const Point from = towards(points[(i + count - 1) % count]), to = towards(points[(i + 1) % count]);
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float t = Fraction(step, kCornerSteps);
            // A quadratic curve with the corner as its control point. Halfway along it is a
            // quarter `from`, half `corner` and a quarter `to`.
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return rounded;
}

// The template is defined in this source file, so the versions that other files use have to be
// instantiated here.
template std::vector<Vector2> RoundCorners(const std::vector<Vector2>&, float, bool);
template std::vector<Vector3> RoundCorners(const std::vector<Vector3>&, float, bool);

}  // namespace Varkel::Shapes
