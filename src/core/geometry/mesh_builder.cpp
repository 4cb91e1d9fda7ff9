/*
 * Gathers vertices, their optional channels and index lists per sub-mesh, then copies them into a
 * mesh. Whatever touches all per-vertex data goes through ForEachChannel, so a new channel has to
 * be added there to be cleared, copied and built; bindposes and index lists are handled apart.
 * Triangles go to the current sub-mesh.
 */
#include "core/geometry/mesh_builder.h"

#include "platform/render/mesh.h"

namespace Varkel {
namespace {

/// Visits the matching per-vertex channels of two builders or meshes.
void ForEachChannel(auto& target, const auto& source, auto visit) {
    visit(target.vertices, source.vertices);
    visit(target.normals, source.normals);
    visit(target.colors, source.colors);
    visit(target.uvs, source.uvs);
    visit(target.boneWeights, source.boneWeights);
}

auto& At(auto& channel, int index) {
    CheckIndex(index, static_cast<int>(channel.size()));
    return channel[index];
}

}  // namespace

void MeshBuilder::Clear() {
    ForEachChannel(*this, *this, [](auto& channel, const auto&) { channel.clear(); });
    bindposes.clear();
    // The lists are emptied before the count drops, because MoveToSpecificSubMesh only raises the
    // count again and relies on finding them empty.
    for (std::vector<int>& indices : subTriangles) indices.clear();
    subTriangles.SetCountFast(1);
    _subMeshIndex = 0;
}

int MeshBuilder::MoveToSpecificSubMesh(int index) {
    // Besides negative values this refuses the largest int, so index + 1 cannot overflow. From one
    // sub-mesh, index 3 gives four, with 1 and 2 left empty.
    CheckIndex(index, std::numeric_limits<int>::max());
    subTriangles.SetCountFast(std::max(subTriangles.Count(), index + 1));
    return _subMeshIndex = index;
}

void MeshBuilder::AddTriangle(int i1, int i2, int i3) {
    triangles().insert(triangles().end(), {i1, i2, i3});
}

void MeshBuilder::AddTriangle(Vector3 v1, Vector3 v2, Vector3 v3) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {v1, v2, v3});
    AddTriangle(first, first + 1, first + 2);
}

void MeshBuilder::FillValues(const MeshData& mesh) {
    Clear();
    ForEachChannel(*this, mesh, [](auto& target, const auto& source) { target = source; });
    bindposes = mesh.bindPoses;
    for (int i = 0; i < mesh.SubMeshCount(); ++i) {
        MoveToSpecificSubMesh(i);
        triangles() = mesh.subMeshes[i];
    }
}

void MeshBuilder::FillValues(const MeshBuilder& meshBuilder) {
    // Clearing would wipe the source if it were this builder, so then only the current sub-mesh is
    // reset.
    if (&meshBuilder != this) {
        Clear();
        for (int i = 0; i < std::ssize(meshBuilder.vertices); ++i) AddFrom(meshBuilder, i);
        bindposes = meshBuilder.bindposes;
        for (int i = 0; i < meshBuilder.subTriangles.Count(); ++i) {
            MoveToSpecificSubMesh(i);
            triangles() = meshBuilder.subTriangles.array[i];
        }
    }
    _subMeshIndex = 0;
}

void MeshBuilder::BuildMesh(Mesh& mesh) const {
    BuildMeshData(mesh);
    mesh.MarkChanged();
}

void MeshBuilder::BuildMeshData(MeshData& mesh) const {
    ForEachChannel(mesh, *this, [this](auto& target, const auto& source) {
        target.clear();
        // A channel out of step is left out whole: with 4 vertices and 3 normals the mesh gets no
        // normals.
        if (source.size() == vertices.size()) target = source;
    });
    mesh.tangents.clear();
    mesh.blendShapes.clear();
    mesh.bindPoses.clear();
    if (vertices.empty()) {
        mesh.subMeshes.clear();
        return;
    }
    mesh.bindPoses = bindposes;
    mesh.subMeshes.assign(subTriangles.Span().begin(), subTriangles.Span().end());
}

void MeshBuilder::AddFrom(const MeshBuilder& source, int index) {
    ForEachChannel(*this, source, [index](auto& to, const auto& from) {
        // The source decides which channels grow, while in SetFrom the target does. A channel used
        // only by this builder gets no entry here and so falls behind vertices.
        if (!from.empty()) to.push_back(At(from, index));
    });
}

void MeshBuilder::SetFrom(const MeshBuilder& source, int sourceIndex, int targetIndex) {
    ForEachChannel(*this, source, [=](auto& to, const auto& from) {
        if (!to.empty()) At(to, targetIndex) = At(from, sourceIndex);
    });
}

}  // namespace Varkel
