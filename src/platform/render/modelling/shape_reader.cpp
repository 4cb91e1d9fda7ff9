/*
 * Reads the shape keys of a part. A table ties each key to its options and its reader. Round
 * shapes become `RoundSolid`s, which can be blended or passed to `MeshOf`; the others go straight
 * to a mesh through `Shapes`. The readers fill in defaults that depend on size, such as bevels and
 * the number of sides.
 */
#include "platform/render/modelling/shape_reader.h"

#include <algorithm>

#include "platform/render/modelling/model_values.h"
#include "platform/render/modelling/shapes.h"

namespace Varkel {
namespace {

using namespace ModelValues;
using Solids = std::vector<RoundSolid>;

int Sides(const Json& part, float radius) {
    if (const Json* sides = part.Find("sides")) return Count(*sides, 3);
    // Gives a multiple of four from 12 to 48, growing with the root of the radius: 16 for 0.25 and
    // 24 for 1.
    return 4 * std::clamp(RoundToInt(2 + 4 * std::sqrt(radius)), 3, 12);
}

/// Enough to catch the light without changing the outline.
float DefaultBevel(float thickness) {
    // A thickness of 1 gives 0.15; the cap takes over from about 1.67.
    return std::min(thickness * 0.15f, 0.25f);
}

RoundSolid BoxOf(Vector3 size, float radius) {
    const Vector3 half = size / 2.f;
    // More than half the shortest side would make the core negative.
    radius = Clamp(radius, 0, std::min({half.x, half.y, half.z}));
    // Core and radius add up to the half size: a side of 2 with radius 0.25 has a core of 0.75.
    return {.core = half - radius, .radii = Vector2(radius)};
}

Solids ReadBox(const Json& shape, const Json&, const Rig&) {
    return {BoxOf(Sizes<3>(shape), 0)};
}

Solids ReadRoundedBox(const Json& shape, const Json& part, const Rig&) {
    const Vector3 size = Sizes<3>(shape);
    return {BoxOf(size, Number(part, "radius", DefaultBevel(std::min({size.x, size.y, size.z}))))};
}

Solids ReadSphere(const Json& shape, const Json&, const Rig&) {
    const Vector3 radii = Sizes<3>(shape);
    const float radius = std::max({radii.x, radii.y, radii.z});
    // A round sphere of the largest radius, squeezed along the other axes. Radii of 1, 2 and 1
    // give radius 2 with scales of 0.5, 1 and 0.5.
    return {{.placement = Trs(kZero, kIdentity, radii / radius), .radii = Vector2(radius)}};
}

Solids ReadCapsule(const Json& shape, const Json&, const Rig&) {
    const Vector2 size = Sizes<2>(shape);
    return {{.core = {0, std::max(size.y / 2 - size.x, 0.f), 0}, .radii = Vector2(size.x)}};
}

// Makes one link between each two neighbouring points, so there is one link fewer than there are
// points.
Solids ReadChain(const Json& shape, const Json& part, const Rig& rig) {
    const std::vector<Json>& points = shape.Items();
    if (points.size() < 2) shape.Fail("expected at least 2 points");
    const Json& radius = part.At("radius");
    const auto radiusAt = [&](size_t i) {
        // A list as long as the chain gives each point its own radius. Reading two numbers lets a
        // single one fill both, hence the `x`.
        if (radius.IsArray() && radius.Items().size() == points.size()) return Sizes<2>(radius.Items()[i]).x;
        // Otherwise two ends are spread evenly over the points: [1, 0.5] over three points gives
        // 1, 0.75 and 0.5.
        const Vector2 ends = Sizes<2>(radius);
        return Lerp(ends.x, ends.y, static_cast<float>(i) / static_cast<float>(points.size() - 1));
    };

    Solids links;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Rig::Point from = rig.ReadPoint(points[i]), to = rig.ReadPoint(points[i + 1]);
        const Vector3 span = to.position - from.position;
        // A solid runs along y about its middle, so it is moved to the middle of the span and
        // turned from up to the span's direction.
        links.push_back({Trs(from.position + span / 2.f, FromToRotation(kUp, span), kOne),
                         {0, Length(span) / 2, 0},
                         {radiusAt(i), radiusAt(i + 1)},
                         from.bone});
    }
    return links;
}

MeshData ReadCylinder(const Json& shape, const Json& part) {
    const Vector2 size = Sizes<2>(shape);
    const float top = Number(part, "top", size.x);
    const float bevel = Number(part, "bevel", DefaultBevel(std::min(size.x, size.y)));
    // The wider end decides the number of sides, as `top` may exceed the bottom radius.
    return Shapes::Cylinder(size.x, top, size.y, bevel, Sides(part, std::max(size.x, top)));
}

MeshData ReadCone(const Json& shape, const Json& part) {
    const Vector2 size = Sizes<2>(shape);
    // A cylinder that ends in a point, with sharp edges unless a bevel is given.
    return Shapes::Cylinder(size.x, 0, size.y, Number(part, "bevel", 0), Sides(part, size.x));
}

MeshData ReadTorus(const Json& shape, const Json& part) {
    const Vector2 size = Sizes<2>(shape);
    return Shapes::Torus(size.x, size.y, Number(part, "arc", 360), Sides(part, size.x + size.y));
}

MeshData ReadLathe(const Json& shape, const Json& part) {
    const std::vector<Vector2> profile = Shapes::RoundCorners(Points<2>(shape, 2), Number(part, "round", 0), false);
    // The number of sides follows the widest place of the profile, measured after rounding.
    const float widest = std::ranges::max(profile, {}, [](Vector2 point) { return point.x; }).x;
    return Shapes::Lathe(profile, Sides(part, widest), Number(part, "arc", 360));
}

MeshData Thicken(const std::vector<Vector2>& outline, const Json& part) {
    // Read as a pair to get the check for a size above 0 from `Sizes`; a plain number fills both.
    const float depth = Sizes<2>(part.At("depth")).x;
    return Shapes::Extrude(Shapes::RoundCorners(outline, Number(part, "round", 0), true), depth,
                           Number(part, "bevel", 0));
}

MeshData ReadExtrusion(const Json& shape, const Json& part) {
    return Thicken(Points<2>(shape, 3), part);
}

MeshData ReadStar(const Json& shape, const Json& part) {
    const Vector3 size = Sizes<3>(shape);
    // The first number is read a second time as a count, which must be whole and from 2 to 256.
    return Thicken(Shapes::Star(Count(shape.IsArray() ? shape.Items()[0] : shape, 2), size.y, size.z), part);
}

MeshData ReadTube(const Json& shape, const Json& part) {
    const Vector2 radii = Sizes<2>(part.At("radius"));
    return Shapes::Tube(Shapes::RoundCorners(Points<3>(shape, 2), Number(part, "round", 0), false), radii.x, radii.y,
                        Sides(part, std::max(radii.x, radii.y)));
}

MeshData ReadQuad(const Json& shape, const Json& part) {
    const Json* cells = part.Find("cells");
    // Fractions are cut off, so anything below 1 is raised to one cell.
    return Shapes::Sheet(Sizes<2>(shape), cells ? glm::max(Vector2Int(Sizes<2>(*cells)), 1) : Vector2Int(1));
}

MeshData ReadPlane(const Json& shape, const Json& part) {
    MeshData sheet = ReadQuad(shape, part);
    // The columns send x to right, y to forward and z to down. The quad faces -z, so the plane
    // faces up.
    sheet.Apply(Matrix4(glm::mat3(kRight, kForward, kDown)));
    return sheet;
}

MeshData ReadTriangles(const Json& shape, const Json& part) {
    MeshData mesh;
    mesh.vertices = Points<3>(shape, 3);
    std::vector<int>& indices = mesh.subMeshes.emplace_back();
    for (const Json& index : part.At("triangles").Items()) {
        // Checked before use, because measuring the normals looks the vertices up by these
        // indexes.
        if (index.AsInt() < 0 || index.AsInt() >= mesh.VertexCount()) index.Fail("there is no such vertex");
        indices.push_back(index.AsInt());
    }
    if (indices.size() % 3 != 0) part.At("triangles").Fail("expected three indexes for each triangle");
    if (const Json* uvs = part.Find("uvs")) mesh.uvs = Points<2>(*uvs, mesh.vertices.size());
    // Comes after the triangles, which the normals are measured from.
    mesh.normals = mesh.MeasureNormals();
    return mesh;
}

// A null third entry marks a kind that cannot be blended. The options end up in the list of known
// keys, so a key that a reader uses must be named here.
constexpr ShapeKind kKinds[] = {
    {"box", "", ReadBox},
    {"roundedBox", "radius", ReadRoundedBox},
    {"sphere", "sides", ReadSphere},
    {"capsule", "sides", ReadCapsule},
    {"chain", "radius sides", ReadChain},
    {"cylinder", "top bevel sides", nullptr, ReadCylinder},
    {"cone", "bevel sides", nullptr, ReadCone},
    {"torus", "arc sides", nullptr, ReadTorus},
    {"lathe", "round arc sides", nullptr, ReadLathe},
    {"extrude", "depth bevel round", nullptr, ReadExtrusion},
    {"star", "depth bevel round", nullptr, ReadStar},
    {"tube", "radius round sides", nullptr, ReadTube},
    {"quad", "cells", nullptr, ReadQuad},
    {"plane", "cells", nullptr, ReadPlane},
    {"vertices", "triangles uvs", nullptr, ReadTriangles},
};

}  // namespace

const ShapeKind* ShapeKind::Of(const Json& part) {
    // The first match in the table wins. If a part has a second shape key, the check for known
    // keys in the caller refuses it.
    const auto found = std::ranges::find_if(kKinds, [&](const ShapeKind& kind) { return part.Find(kind.key); });
    return found != std::end(kKinds) ? found : nullptr;
}

MeshData MeshOf(const RoundSolid& solid, const Json& part) {
    // A capsule's core extends along y alone. A box rounded so far that its core is the same kind
    // of line, or a point, has the same form and is meshed as a capsule.
    const bool isBox = solid.core.x > 0 || solid.core.z > 0;
    // Undoes `BoxOf`: a core of 0.75 with radius 0.25 gives back a side of 2.
    MeshData mesh = isBox ? Shapes::Box((solid.core + solid.radii.x) * 2.f, solid.radii.x)
                          : Shapes::Capsule(solid.radii.x, solid.radii.y, solid.core.y * 2,
                                            Sides(part, std::max(solid.radii.x, solid.radii.y)));
    mesh.Apply(solid.placement);
    return mesh;
}

}  // namespace Varkel
