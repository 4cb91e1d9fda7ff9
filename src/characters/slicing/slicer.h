#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/geometry/mesh_builder.h"

namespace Varkel::Kolvark {

enum class CutResult { Cutted, AllPositive, AllNegative };

/// How a cap is textured: like the rim it closes, or with a disc from the middle of the texture.
enum class UVType { Naive, Circular };

struct SlicedMeshData {
    /// Null unless the mesh was cut. They belong to the slicer, whose next slice overwrites them.
    MeshBuilder* positiveMeshBuilder = nullptr;
    MeshBuilder* negativeMeshBuilder = nullptr;
    CutResult result = CutResult::AllNegative;
};

/// Cuts a mesh in two along a plane and closes both halves with the convex hull of the cut.
class Slicer {
public:
    /// A cut nearer than this to the end of an edge goes through that end.
    static constexpr float kEpsilon = 0.001f;
    static constexpr float kEpsilonSqr = kEpsilon * kEpsilon;

    static Slicer& Shared();

    /// A vertex on the plane counts as negative. New vertices are appended to `meshBuilder`, so refill it between
    /// slices.
    SlicedMeshData Slice(MeshBuilder& meshBuilder, const Plane& localPlane, int capSubmeshIndex, UVType uvType);

    /// Twice the triangle's area, positive for a left turn.
    static float TriArea(Vector2 a, Vector2 b, Vector2 c) { return Cross(a - b, b - c); }
    static float NormalizeUnclamped(float value, float minValue, float maxValue, float minNormalizedValue,
                                    float maxNormalizedValue);

private:
    struct CapPoint {
        int vertIndex;
        /// Where in `_capPoints` the first of the points that coincide with this one is.
        int group;
    };

    /// A cap vertex and its place in the plane.
    struct MappedVertex {
        int vertIndex;
        Vector2 vert2;
    };

    void Clear();
    void HandleIntersection(bool counterIsPositive, int e1, int e2, int counter);
    int FindOrCreateIntersectionVertex(int norm, int counter);
    void AddCapPoint(int vertex);
    void CreateCaps(int capSubmeshIndex, UVType uvType);
    void CopyCapVertices(UVType uvType);
    void AddCircularUvs();
    void BuildHull();
    void FillVertexInformation(MeshBuilder& output, float side);

    MeshBuilder* _source = nullptr;
    Plane _plane;
    MeshBuilder _positiveMeshBuilder;
    MeshBuilder _negativeMeshBuilder;
    int _firstCapVertexIndex = 0;

    std::vector<std::uint8_t> _isPositive;
    std::unordered_map<std::uint64_t, int> _intersectionVertCache;
    std::vector<int> _shiftedVertIndexCache;
    std::vector<CapPoint> _capPoints;
    std::vector<MappedVertex> _mappedVertices;
    std::vector<MappedVertex> _capHull;
};

}  // namespace Varkel::Kolvark
