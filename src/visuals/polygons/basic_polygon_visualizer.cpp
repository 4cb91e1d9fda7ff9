/*
 * Turns polygon outlines into one flat triangulated mesh whose rim normals lean outward. Visualize
 * creates the scene object and draws into it; the handle it returns lets a later UpdateVisuals
 * find the same mesh renderer and draw again. Each polygon of three or more corners is put in
 * clockwise order, given edge normals, triangulated and given normals for its extra vertices, in
 * that order, because later steps index what earlier ones added. The shared builder gathers the
 * results until Flush writes them out and empties it.
 */
#include "visuals/polygons/basic_polygon_visualizer.h"

#include <cmath>

#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace Varkel {
namespace {

// A length of 1e-12 or less gives the zero vector, so repeated corners and cancelling normals
// never divide by zero.
Vector2 SafeNormalize(Vector2 v) {
    const float length = Length(v);
    return length > 1e-12f ? v / length : Vector2{};
}

// A quarter turn to the left, which is outward only while the outline runs clockwise: (0,0) to
// (0,1) gives (-1,0), with the inside on the right.
Vector2 OutwardNormal(Vector2 from, Vector2 to) {
    const Vector2 d = to - from;
    return SafeNormalize({-d.y, d.x});
}

}  // namespace

// _xyMult is derived from z and not listed here, so AddEdgeNormals works it out again before
// bending.
VARKEL_FIELDS(BasicPolygonVisualizer::NormalBender, z);
VARKEL_FIELDS(BasicPolygonVisualizer, material, uvScale, uvAngle, edgeNormals, triangulationMode);

void BasicPolygonVisualizer::MeshBuilder::AddVertices(std::span<const Vector3> vertices) {
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void BasicPolygonVisualizer::MeshBuilder::AddVertices(std::span<const Vector2> vertices) {
    for (Vector2 vertex : vertices) _vertices.emplace_back(vertex, 0.f);
}

void BasicPolygonVisualizer::MeshBuilder::AddTriangles(std::span<const int> indices, int startingOffset) {
    for (int index : indices) _triangles.push_back(index + startingOffset);
}

void BasicPolygonVisualizer::MeshBuilder::Flush(Mesh& mesh) {
    mesh.Clear();
    mesh.vertices = _vertices;
    mesh.uvs = _uvs;
    mesh.subMeshes = {_triangles};
    // Normals are sent only when there is one per vertex; with any other count the mesh gets none.
    mesh.normals = _normals.size() == _vertices.size() ? _normals : std::vector<Vector3>{};
    mesh.MarkChanged();
    _vertices.clear();
    _triangles.clear();
    _normals.clear();
    _uvs.clear();
}

// With z 0.6 the factor is 0.8, so Bend turns a unit normal into (0.8x, 0.8y, -0.6), again of
// length 1.
void BasicPolygonVisualizer::NormalBender::Initialize() {
    // A tilt beyond 1 has no normal of its own; it is taken as straight at the viewer.
    _xyMult = std::sqrt(std::max(0.f, 1 - z * z));
}

Vector3 BasicPolygonVisualizer::NormalBender::Bend(Vector2 normal) const {
    return {normal.x * _xyMult, normal.y * _xyMult, -z};
}

IPolygonRenderer* BasicPolygonVisualizer::Visualize(const std::vector<Polygon>& polygons, Vector3 offset,
                                                    Quaternion rotation, bool, Transform* parent, Color) {
    SceneObject& object = SceneObject::Create("polygon", parent);
    object.GetTransform().SetLocalPosition(offset);
    object.GetTransform().SetLocalRotation(rotation);
    UpdateVisuals(object.AddComponent<MeshRenderer>(), polygons);
    return &Renderer::New(object.GetTransform());
}

void BasicPolygonVisualizer::UpdateVisuals(IPolygonRenderer* renderer, const std::vector<Polygon>& polygons) {
    Transform* transform = renderer ? renderer->GetTransform() : nullptr;
    if (!transform) return;
    if (auto* meshRenderer = transform->GetSceneObject().GetComponent<MeshRenderer>()) {
        UpdateVisuals(*meshRenderer, polygons);
    }
}

void BasicPolygonVisualizer::UpdateVisuals(MeshRenderer& renderer, const std::vector<Polygon>& polygons) {
    renderer.materials = {material};
    Triangulator& triangulator = Triangulator::Instance();
    for (const Polygon& polygon : polygons) {
        if (polygon.corners.size() <= 2) continue;
        UpdateCorners(polygon);
        ExposedList<Vector2>& points = triangulator.Points();
        points.ClearFast();
        for (int i = 0; i < _corners.Count(); ++i) points.Add(_corners.array[i].position);
        // Triangle indices count from the polygon's own first vertex, so base shifts them past
        // earlier polygons: after one of four vertices, index 2 becomes 6.
        const int base = _builder.CurrentVertexCount();
        _builder.AddVertices(points.Span());
        AddEdgeNormals(points.Span(), base);
        const ExposedList<int>& indices = triangulator.Triangulate(triangulationMode);
        _builder.AddVertices(triangulator.ExtraPoints().Span());
        AddExtraNormals(triangulator.ExtraEdges().Span(), base);
        _builder.AddTriangles(indices.Span(), base);
    }
    // Into a mesh of its own, never into one that the renderer may share with others.
    _builder.Flush(renderer.GetOwnMesh());
}

// The sum is twice the signed area, positive for clockwise order with y up: (0,0), (0,1), (1,1),
// (1,0) gives 2 and keeps its order. Otherwise the corners are copied in reverse, as OutwardNormal
// needs.
void BasicPolygonVisualizer::UpdateCorners(const Polygon& polygon) {
    const std::vector<Corner>& corners = polygon.corners;
    const size_t n = corners.size();
    float sum = 0;
    for (size_t j = 0; j < n; ++j) {
        const Vector2 current = corners[j].position, previous = corners[(j + n - 1) % n].position;
        sum += (current.x - previous.x) * (previous.y + current.y);
    }
    _corners.ClearFast();
    for (size_t j = 0; j < n; ++j) _corners.Add(corners[sum > 0 ? j : n - 1 - j]);
}

void BasicPolygonVisualizer::AddEdgeNormals(std::span<const Vector2> points, int base) {
    edgeNormals.Initialize();
    std::vector<Vector3>& normals = _builder.Normals();
    const size_t n = points.size();
    normals.resize(std::max(normals.size(), base + n));
    for (size_t k = 0; k < n; ++k) {
        const Vector2 previous = points[(k + n - 1) % n], current = points[k], next = points[(k + 1) % n];
        const Vector2 a = OutwardNormal(previous, current), b = OutwardNormal(current, next);
        // Halfway between both edges' normals: a square's top left corner, between (-1,0) and
        // (0,1), gets about (-0.71, 0.71) before the bend. A zero-length edge adds nothing, so the
        // other edge decides.
        normals[base + k] = edgeNormals.Bend(SafeNormalize(a + b));
    }
}

void BasicPolygonVisualizer::AddExtraNormals(std::span<const Triangulator::ExtraEdgeDetails> details, int base) {
    std::vector<Vector3>& normals = _builder.Normals();
    // New entries face the viewer until a detail below replaces them.
    normals.resize(_builder.CurrentVertexCount(), Vector3(0, 0, -1));
    for (const Triangulator::ExtraEdgeDetails& detail : details) {
        const int index = base + detail.index, p1 = base + detail.p1, p2 = base + detail.p2;
        if (index >= std::ssize(normals) || p1 >= std::ssize(normals) || p2 >= std::ssize(normals)) continue;
        normals[index] = LerpUnclamped(normals[p1], normals[p2], detail.lerp);
    }
}

}  // namespace Varkel
