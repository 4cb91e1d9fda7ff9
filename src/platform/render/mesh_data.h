#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/math.h"

namespace Varkel {

/// The bones that move one vertex, heaviest first. The weights add up to 1.
struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};

    bool operator==(const BoneWeight&) const = default;
};

/// What is added to each vertex when the shape's weight is 100.
struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals;
};

/// Triangles as plain values. Every channel after `vertices` is either empty or has one entry for each vertex.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<BoneWeight> boneWeights;
    /// Three indexes a triangle, clockwise seen from the front. Each list is drawn with its own material.
    std::vector<std::vector<int>> subMeshes;
    /// For each bone, from the mesh's space to the bone's.
    std::vector<Matrix4> bindPoses;
    /// Lets a renderer find its bones by itself; may be empty.
    std::vector<std::string> boneNames;
    std::vector<BlendShape> blendShapes;

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }

    /// The indexes of all sub-meshes, one after another.
    std::vector<int> Triangles() const;
    /// The smallest box round the vertices.
    Bounds MeasureBounds() const;
    /// The triangles' normals averaged by area. Vertices that only share a position stay creased.
    std::vector<Vector3> MeasureNormals() const;
    /// The directions in which u grows; w is the handedness.
    std::vector<Vector4> MeasureTangents() const;

    /// Moves vertices and normals; a mirroring matrix also reverses the triangles, so fronts stay fronts.
    void Apply(const Matrix4& matrix);
    /// Adds the vertices and triangles of `other`, its sub-mesh 0 going to `subMesh`. Missing channels are padded.
    void Append(const MeshData& other, int subMesh = 0);
};

}  // namespace Varkel
