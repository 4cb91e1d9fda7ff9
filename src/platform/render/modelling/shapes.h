#pragma once

#include <span>

#include "platform/render/mesh_data.h"

/// The solids that models are made of. Each is centred on the origin, with normals, UVs and one sub-mesh; round ones
/// stand along y and have `sides` facets round it.
namespace Varkel::Shapes {

/// A rectangle in the xy plane, facing -z, of `cells` quads.
MeshData Sheet(Vector2 size, Vector2Int cells = {1, 1});

/// `radius` rounds the edges; with 0 they are sharp.
MeshData Box(Vector3 size, float radius = 0);

/// Two spheres `length` apart and the cone between them; with length 0, a sphere.
MeshData Capsule(float bottomRadius, float topRadius, float length, int sides);

/// A cone when a radius is 0. `bevel` rounds the rims.
MeshData Cylinder(float bottomRadius, float topRadius, float height, float bevel, int sides);

/// Lies flat. Less than 360 degrees of it, from +x towards +z, has rounded ends.
MeshData Torus(float radius, float thickness, float degrees, int sides);

/// Turns a profile of (radius, height) points round y. Sharp corners stay creased.
MeshData Lathe(std::span<const Vector2> profile, int sides, float degrees = 360);

/// Thickens an outline in the xy plane along z. It may be concave but must not cross itself.
MeshData Extrude(std::span<const Vector2> outline, float depth, float bevel);

/// A pipe with rounded ends through the points of `path`.
MeshData Tube(std::span<const Vector3> path, float startRadius, float endRadius, int sides);

/// An outline for `Extrude` with one point straight up.
std::vector<Vector2> Star(int points, float outerRadius, float innerRadius);

/// Replaces each corner by a curve that begins up to `reach` before it.
template <class Point>
std::vector<Point> RoundCorners(const std::vector<Point>& points, float reach, bool closed);

}  // namespace Varkel::Shapes
