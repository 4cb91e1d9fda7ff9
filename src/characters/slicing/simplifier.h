#pragma once

#include <optional>
#include <vector>

#include "core/geometry/mesh_builder.h"

namespace Varkel::Kolvark {

/// Removes the vertices that add nothing to a mesh's shape, such as those that slicing leaves along a cut.
class Simplifier {
public:
    /// How far from straight (one plus the cosine) a boundary may be and still lose a vertex.
    static constexpr float kEpsilon = 0.001f;
    /// A vertex with more triangles than this stays.
    static constexpr int kCollapseTriangleLimit = 8;

    static Simplifier& Shared();

    /// `maxCurvatureChange` is the largest (1 - cos) / 2 allowed between two normals; 0.01 is about 11.5 degrees.
    void Simplify(MeshBuilder& meshBuilder, float maxCurvatureChange);

private:
    /// One corner of a triangle.
    struct TriangleInfo {
        int submeshIndex;
        int indexAtTri;

        /// The corner `steps` further round the same triangle.
        TriangleInfo Next(int steps) const { return {submeshIndex, indexAtTri / 3 * 3 + (indexAtTri + steps) % 3}; }
        bool operator==(const TriangleInfo&) const = default;
    };

    /// The ends of the chain of a vertex's neighbours; equal when it is a closed loop.
    struct Chain {
        int first;
        int last;
    };

    void PrepareVertexData();
    bool TryRemove(int vertex, float maxCurvatureChange);
    std::optional<Chain> TryFormChain(int vertex);
    bool IsChainSemiCircular(int vertex, Chain chain) const;
    bool IsMaxCurvatureChangeBelowLimit(int vertex, int target, float limit) const;
    void Collapse(int removed, int replacement);
    void RemoveTriangle(TriangleInfo corner);
    void RemoveVertex(int removed);

    int& VertexAt(TriangleInfo corner) const {
        return _mesh->subTriangles.array[corner.submeshIndex][corner.indexAtTri];
    }
    bool Touches(TriangleInfo corner, int vertex) const;
    Vector3 TriangleNormal(TriangleInfo corner) const;

    MeshBuilder* _mesh = nullptr;
    /// For each vertex, the corners that use it.
    std::vector<std::vector<TriangleInfo>> _corners;
    /// From each neighbour of one vertex to the next.
    std::vector<std::pair<int, int>> _links;
};

}  // namespace Varkel::Kolvark
