#pragma once

#include <vector>

#include "core/containers/exposed_list.h"
#include "platform/render/mesh_data.h"

namespace Varkel {

class Mesh;

/// Collects a procedural mesh. Generators append to the channels directly; `Clear` keeps the storage for the next one.
class MeshBuilder {
public:
    std::vector<Vector3> vertices;
    /// The channels after `vertices` reach the mesh only when they have one entry for each vertex.
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<BoneWeight> boneWeights;
    /// One for each bone.
    std::vector<Matrix4> bindposes;
    /// The index list of each sub-mesh; there is always at least one.
    ExposedList<std::vector<int>> subTriangles;

    MeshBuilder() { subTriangles.AddFast(); }

    /// The index list of the current sub-mesh.
    std::vector<int>& triangles() { return subTriangles.array[_subMeshIndex]; }
    const std::vector<int>& triangles() const { return subTriangles.array[_subMeshIndex]; }

    void Clear();
    /// Makes `index` the current sub-mesh, adding empty ones up to it, and returns it.
    int MoveToSpecificSubMesh(int index);
    int MoveToNextSubMesh() { return MoveToSpecificSubMesh(_subMeshIndex + 1); }

    void AddTriangle(int i1, int i2, int i3);
    /// Adds three positions, and nothing to the other channels.
    void AddTriangle(Vector3 v1, Vector3 v2, Vector3 v3);

    /// Replaces the contents with those of `mesh`, and moves to its last sub-mesh.
    void FillValues(const MeshData& mesh);
    /// Replaces the contents with those of `meshBuilder`, and moves to sub-mesh 0.
    void FillValues(const MeshBuilder& meshBuilder);

    /// Replaces everything in `mesh`.
    void BuildMesh(Mesh& mesh) const;
    void BuildMeshData(MeshData& mesh) const;

    /// Appends a vertex of `source` in every channel that `source` uses.
    void AddFrom(const MeshBuilder& source, int index);
    /// Overwrites a vertex with one of `source` in every channel that this builder uses.
    void SetFrom(const MeshBuilder& source, int sourceIndex, int targetIndex);

private:
    int _subMeshIndex = 0;
};

}  // namespace Varkel
