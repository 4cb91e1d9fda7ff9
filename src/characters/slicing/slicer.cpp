/*
 * Cuts a mesh in two along a plane: whole triangles go to one side's builder, crossed ones are
 * split, and a convex cap closes the cut on each half. Until the last step both builders hold
 * indices into the source mesh, which itself gains the cut and cap vertices. The order is fixed,
 * since the caps need every cut point and the final copy needs every vertex. The halves returned
 * are the slicer's own builders, cleared by the next `Slice`, so a caller must take what it needs
 * before then.
 */
#include "characters/slicing/slicer.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "platform/scene/engine.h"

namespace Varkel::Kolvark {
namespace {

constexpr int kUnused = -1;

// The smaller index goes in the upper half, so (7, 3) and (3, 7) give the same key and both
// triangles at an edge find the same cut vertex.
std::uint64_t EdgeKey(int a, int b) {
    return static_cast<std::uint64_t>(std::min(a, b)) << 32 | static_cast<std::uint32_t>(std::max(a, b));
}

template <class T>
void AppendBlend(std::vector<T>& channel, int from, int to, float share) {
    if (!channel.empty()) channel.push_back(LerpUnclamped(channel[from], channel[to], share));
}

// The temporary makes the copy before the vector can grow, since `output` and `channel` are the
// same vector in `CopyCapVertices`.
template <class T>
void AppendCopy(std::vector<T>& output, const std::vector<T>& channel, int index) {
    if (!channel.empty()) output.push_back(T(channel[index]));
}

}  // namespace

Slicer& Slicer::Shared() {
    return Engine::Get<Slicer>();
}

// Maps linearly without clamping: 15 from the range 0 to 10 onto 100 to 200 gives 250. `minValue`
// and `maxValue` must differ, as their difference is the divisor.
float Slicer::NormalizeUnclamped(float value, float minValue, float maxValue, float minNormalizedValue,
                                 float maxNormalizedValue) {
    return LerpUnclamped(minNormalizedValue, maxNormalizedValue, (value - minValue) / (maxValue - minValue));
}

SlicedMeshData Slicer::Slice(MeshBuilder& meshBuilder, const Plane& localPlane, int capSubmeshIndex, UVType uvType) {
    Clear();
    _source = &meshBuilder;
    _plane = localPlane;
    // Each vertex is classified once, so triangles that share it agree on its side.
    for (const Vector3& vertex : meshBuilder.vertices) _isPositive.push_back(localPlane.GetSide(vertex));

    bool anyPositive = false;
    bool anyNegative = false;
    for (int subMesh = 0; subMesh < meshBuilder.subTriangles.Count(); ++subMesh) {
        _positiveMeshBuilder.MoveToSpecificSubMesh(subMesh);
        _negativeMeshBuilder.MoveToSpecificSubMesh(subMesh);
        const std::vector<int>& indices = meshBuilder.subTriangles.array[subMesh];
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::array corners{indices[i], indices[i + 1], indices[i + 2]};
            const int positives = _isPositive[corners[0]] + _isPositive[corners[1]] + _isPositive[corners[2]];
            anyPositive |= positives > 0;
            anyNegative |= positives < 3;
            if (positives == 0 || positives == 3) {
                (positives ? _positiveMeshBuilder : _negativeMeshBuilder)
                    .AddTriangle(corners[0], corners[1], corners[2]);
                continue;
            }
            const bool loneIsPositive = positives == 1;
            int lone = 0;
            while (_isPositive[corners[lone]] != loneIsPositive) ++lone;
            // Starting after the lone corner keeps the winding: with corner 1 alone, the call gets
            // corners 2, 0 and 1.
            HandleIntersection(loneIsPositive, corners[(lone + 1) % 3], corners[(lone + 2) % 3], corners[lone]);
        }
    }
    // A mesh without triangles also ends here. The source is unchanged in both early returns, as
    // only a crossed triangle adds vertices, and that sets both flags.
    if (!anyPositive) return {.result = CutResult::AllNegative};
    if (!anyNegative) return {.result = CutResult::AllPositive};

    CreateCaps(capSubmeshIndex, uvType);
    FillVertexInformation(_positiveMeshBuilder, 1);
    FillVertexInformation(_negativeMeshBuilder, -1);
    return {&_positiveMeshBuilder, &_negativeMeshBuilder, CutResult::Cutted};
}

void Slicer::Clear() {
    _positiveMeshBuilder.Clear();
    _negativeMeshBuilder.Clear();
    _isPositive.clear();
    _intersectionVertCache.clear();
    _capPoints.clear();
    _mappedVertices.clear();
    _capHull.clear();
}

/// `counter` is alone on its side of the plane; `e1` and `e2` are on the other, the norm side.
void Slicer::HandleIntersection(bool counterIsPositive, int e1, int e2, int counter) {
    MeshBuilder& counterSide = counterIsPositive ? _positiveMeshBuilder : _negativeMeshBuilder;
    MeshBuilder& normSide = counterIsPositive ? _negativeMeshBuilder : _positiveMeshBuilder;
    // Either cut point can turn out to be an existing corner. Both are equal when they snap to
    // `counter`, and then the whole triangle goes to the norm side.
    const int a = FindOrCreateIntersectionVertex(e1, counter);
    const int b = FindOrCreateIntersectionVertex(e2, counter);
    if (a == b) {
        normSide.AddTriangle(e1, e2, counter);
    } else {
        // A cut that snapped onto a corner would leave some of these without area.
        if (a != e1 && b != counter) normSide.AddTriangle(e1, b, a);
        if (b != e2) normSide.AddTriangle(e2, b, e1);
        if (a != counter && b != counter) counterSide.AddTriangle(counter, a, b);
    }
    AddCapPoint(a);
    AddCapPoint(b);
}

int Slicer::FindOrCreateIntersectionVertex(int norm, int counter) {
    const std::uint64_t edge = EdgeKey(norm, counter);
    if (const auto cached = _intersectionVertCache.find(edge); cached != _intersectionVertCache.end()) {
        return cached->second;
    }

    const Vector3 span = _source->vertices[norm] - _source->vertices[counter];
    const Ray ray(_source->vertices[counter], span);
    // No hit counts as distance 0, so the edge falls back to `counter`.
    const float distance = _plane.Raycast(ray).value_or(0);
    if (distance < kEpsilon) return counter;
    const float rest = Length(span) - distance;
    if (rest < kEpsilon) return norm;

    const int index = static_cast<int>(_source->vertices.size());
    const float share = rest * rest / SqrLength(span);
    _source->vertices.push_back(ray.GetPoint(distance));
    AppendBlend(_source->uvs, norm, counter, share);
    AppendBlend(_source->normals, norm, counter, share);
    AppendBlend(_source->colors, norm, counter, share);
    _intersectionVertCache.emplace(edge, index);
    return index;
}

void Slicer::AddCapPoint(int vertex) {
    if (std::ranges::find(_capPoints, vertex, &CapPoint::vertIndex) != _capPoints.end()) return;
    // A new point's group is its own index, and a merge keeps the lower number, so a group is
    // named after its earliest point. If points 0 and 1 are apart and 2 is close to both, all
    // three end in group 0.
    CapPoint& added = _capPoints.emplace_back(vertex, static_cast<int>(_capPoints.size()));
    for (const CapPoint& other : _capPoints) {
        if (other.group == added.group) continue;
        if (SqrLength(_source->vertices[other.vertIndex] - _source->vertices[vertex]) >= kEpsilonSqr) continue;
        const int kept = std::min(other.group, added.group);
        const int absorbed = std::max(other.group, added.group);
        for (CapPoint& point : _capPoints) {
            if (point.group == absorbed) point.group = kept;
        }
    }
}

void Slicer::CreateCaps(int capSubmeshIndex, UVType uvType) {
    _positiveMeshBuilder.MoveToSpecificSubMesh(capSubmeshIndex);
    _negativeMeshBuilder.MoveToSpecificSubMesh(capSubmeshIndex);
    CopyCapVertices(uvType);
    // This must run before `BuildHull` sorts `_mappedVertices`, because the uvs have to be
    // appended in the order of the vertices.
    if (uvType == UVType::Circular && !_source->uvs.empty()) AddCircularUvs();
    BuildHull();

    // The hull repeats its first point, so four corners give five entries and two triangles, and
    // fewer than three corners give none. The windings are opposite because the two caps face
    // opposite ways.
    for (std::size_t i = 1; i + 2 < _capHull.size(); ++i) {
        _positiveMeshBuilder.AddTriangle(_capHull[0].vertIndex, _capHull[i].vertIndex, _capHull[i + 1].vertIndex);
        _negativeMeshBuilder.AddTriangle(_capHull[0].vertIndex, _capHull[i + 1].vertIndex, _capHull[i].vertIndex);
    }
}

/// The cap needs vertices of its own, because its normal is not the rim's.
void Slicer::CopyCapVertices(UVType uvType) {
    Vector3 tangent = Normalize(Cross(_plane.normal, kUp));
    // A normal along `kUp` gives a zero cross product, so another axis is needed.
    if (tangent == kZero) tangent = Normalize(Cross(_plane.normal, kForward));
    const Vector3 bitangent = Cross(tangent, _plane.normal);

    _firstCapVertexIndex = static_cast<int>(_source->vertices.size());
    for (int i = 0; i < std::ssize(_capPoints); ++i) {
        const auto [vertex, group] = _capPoints[i];
        // Only the point that names its group gets a vertex: groups 0, 1, 0 give two.
        if (group != i) continue;
        const Vector3 position = _source->vertices[vertex];
        _mappedVertices.push_back(
            {static_cast<int>(_source->vertices.size()), {Dot(tangent, position), Dot(bitangent, position)}});
        _source->vertices.push_back(position);
        if (!_source->normals.empty()) _source->normals.push_back(-_plane.normal);
        if (uvType == UVType::Naive) AppendCopy(_source->uvs, _source->uvs, vertex);
        AppendCopy(_source->colors, _source->colors, vertex);
    }
}

void Slicer::AddCircularUvs() {
    Vector2 center{0, 0};
    for (const MappedVertex& mapped : _mappedVertices) center += mapped.vert2;
    center /= static_cast<float>(_mappedVertices.size());
    for (const MappedVertex& mapped : _mappedVertices) {
        const float angle = SignedAngle(Vector2(0, 1), mapped.vert2 - center) * kDeg2Rad;
        // Shifts the circle from the range -1 to 1 into 0 to 1: straight up, at angle 0, becomes
        // (0.5, 1). Distance from the center is ignored, so all points land on the rim.
        _source->uvs.push_back((Vector2(std::sin(angle), std::cos(angle)) + 1.f) * 0.5f);
    }
}

/// The monotone chain. The hull ends with its first point again.
void Slicer::BuildHull() {
    std::ranges::sort(_mappedVertices, {}, [](const MappedVertex& mapped) {
        return std::tuple(mapped.vert2.x, mapped.vert2.y, mapped.vertIndex);
    });
    const auto addChain = [this](auto&& points) {
        // Points below `fixed` belong to the finished chain and must not be popped; it is at least
        // 1 so that the starting point stays.
        const std::size_t fixed = std::max<std::size_t>(_capHull.size(), 1);
        for (const MappedVertex& point : points) {
            while (_capHull.size() > fixed &&
                   TriArea(_capHull.end()[-2].vert2, _capHull.back().vert2, point.vert2) <= 0) {
                _capHull.pop_back();
            }
            _capHull.push_back(point);
        }
    };
    addChain(_mappedVertices);
    addChain(_mappedVertices | std::views::reverse | std::views::drop(1));
}

/// Until now `output` has held indices into the source; this gives it the vertices it uses.
void Slicer::FillVertexInformation(MeshBuilder& output, float side) {
    _shiftedVertIndexCache.assign(_source->vertices.size(), kUnused);
    for (std::vector<int>& indices : output.subTriangles) {
        for (int& index : indices) {
            // Source indices 7, 9, 7 become 0, 1, 0 in an empty output, so shared vertices stay
            // shared.
            int& shifted = _shiftedVertIndexCache[index];
            if (shifted == kUnused) {
                shifted = static_cast<int>(output.vertices.size());
                AppendCopy(output.vertices, _source->vertices, index);
                AppendCopy(output.normals, _source->normals, index);
                AppendCopy(output.uvs, _source->uvs, index);
                AppendCopy(output.colors, _source->colors, index);
                // Cap normals were stored facing out of the positive half, so a `side` of -1 turns
                // them round for the negative one.
                if (index >= _firstCapVertexIndex && !output.normals.empty()) output.normals.back() *= side;
            }
            index = shifted;
        }
    }
}

}  // namespace Varkel::Kolvark
