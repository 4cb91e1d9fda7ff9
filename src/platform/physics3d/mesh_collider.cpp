/*
 * Turns a mesh into collision geometry, either its triangles or the convex hull around them.
 * MakeShape notes which mesh version and which of the two forms it used, and IsOutdated compares
 * both with the present ones, so an edited mesh or a body that turns dynamic calls for a new
 * shape.
 */
#include "platform/physics3d/mesh_collider.h"

#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"

namespace Varkel {

VARKEL_FIELDS(MeshCollider, _mesh, _convex);

Mesh* MeshCollider::GetMesh() const {
    return _mesh.Get();
}

void MeshCollider::SetMesh(Mesh* mesh) {
    Reshape(_mesh, Ref<Mesh>(mesh));
}

void MeshCollider::OnCreate() {
    auto* renderer = GetComponent<MeshRenderer>();
    if (renderer && !_mesh) SetMesh(renderer->mesh.Get());
}

bool MeshCollider::NeedsHull() const {
    return _convex || (!IsTrigger() && AttachedBody() && !AttachedBody()->IsKinematic());
}

bool MeshCollider::IsOutdated() const {
    return _mesh && (_mesh->Version() != _madeFromVersion || NeedsHull() != _madeAsHull);
}

Shape MeshCollider::MakeShape(Vector3 scale) {
    if (!_mesh) return {};
    // Noted before the corners are checked, so a mesh with non-finite corners yields an empty
    // shape once and is not outdated again until something changes.
    _madeFromVersion = _mesh->Version();
    _madeAsHull = NeedsHull();

    std::vector<Vector3> corners;
    for (const auto& indices : _mesh->subMeshes) {
        for (const auto index : indices) corners.push_back(_mesh->vertices.at(index) * scale);
    }
    if (!std::ranges::all_of(corners, [](Vector3 corner) { return IsFinite(corner); })) return {};
    if (_madeAsHull) return Shape::ConvexHull(corners);
    if (scale.x * scale.y * scale.z < 0) std::ranges::reverse(corners);  // A mirror turns the faces inside out.
    return Shape::Triangles(corners);
}

}  // namespace Varkel
