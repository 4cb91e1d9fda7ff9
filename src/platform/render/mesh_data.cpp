/*
 * Measures and edits plain triangle lists without keeping any state between calls. The measuring
 * methods return new values and leave the mesh alone, while `Apply` and `Append` change it in
 * place. Normals and tangents are summed over triangles at each corner and then normalised, and
 * tangents build on the normals.
 */
#include "platform/render/mesh_data.h"

#include <algorithm>

namespace Varkel {
namespace {

/// Calls `visit` with the indexes of each triangle whose corners all exist.
template <class Visit>
void ForEachTriangle(const MeshData& mesh, Visit visit) {
    const auto exists = [&](int index) { return index >= 0 && index < mesh.VertexCount(); };
    for (const std::vector<int>& indices : mesh.subMeshes) {
        // Leftover indexes are ignored: seven make two triangles. Writing `i + 2 < size` instead
        // of `i < size - 2` keeps an empty list from wrapping round below zero.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (std::all_of(&indices[i], &indices[i] + 3, exists)) visit(indices[i], indices[i + 1], indices[i + 2]);
        }
    }
}

template <class T>
void AppendChannel(std::vector<T>& to, size_t toCount, const std::vector<T>& from, size_t fromCount, const T& padding) {
    // A channel that neither mesh has stays empty. Otherwise both halves are filled up: 4 old
    // vertices without the channel and 3 new ones with it give 4 paddings and 3 values.
    if (to.empty() && from.empty()) return;
    to.resize(toCount, padding);
    to.insert(to.end(), from.begin(), from.end());
    to.resize(toCount + fromCount, padding);
}

}  // namespace

std::vector<int> MeshData::Triangles() const {
    std::vector<int> all;
    for (const std::vector<int>& indices : subMeshes) all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

Bounds MeshData::MeasureBounds() const {
    if (vertices.empty()) return {};
    // Starting from a vertex rather than from zero keeps the origin out of the box.
    Vector3 low = vertices[0], high = low;
    for (const Vector3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    return Bounds::FromMinMax(low, high);
}

std::vector<Vector3> MeshData::MeasureNormals() const {
    std::vector<Vector3> sums(vertices.size());
    ForEachTriangle(*this, [&](int a, int b, int c) {
        // The cross product is twice as long as the triangle's area, so adding it unnormalised
        // weights by area: legs of 2 and 2 count 4, legs of 1 and 1 count 1.
        const Vector3 area = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (int corner : {a, b, c}) sums[corner] += area;
    });
    for (Vector3& sum : sums) {
        // A vertex without any usable triangle keeps a zero normal instead of being divided by
        // zero.
        if (const float length = Length(sum); length > 0) sum /= length;
    }
    return sums;
}

std::vector<Vector4> MeshData::MeasureTangents() const {
    std::vector<Vector3> alongU(vertices.size()), alongV(vertices.size());
    if (uvs.size() == vertices.size()) {
        ForEachTriangle(*this, [&](int a, int b, int c) {
            const Vector3 ab = vertices[b] - vertices[a], ac = vertices[c] - vertices[a];
            const Vector2 s = uvs[b] - uvs[a], t = uvs[c] - uvs[a];
            const float area = s.x * t.y - s.y * t.x;
            // Without any area in uv space the directions are undefined, and the division below
            // would fail.
            if (area == 0) return;
            for (int corner : {a, b, c}) {
                // Solves the two edges for the steps per unit of u and v. With s = (1, 0) and t =
                // (0, 2) the area is 2, so u runs along ab and v along ac / 2.
                alongU[corner] += (ab * t.y - ac * s.y) / area;
                alongV[corner] += (ac * s.x - ab * t.x) / area;
            }
        });
    }

    const std::vector<Vector3> facing = normals.size() == vertices.size() ? normals : MeasureNormals();
    std::vector<Vector4> result(vertices.size(), Vector4(1, 0, 0, 1));
    for (size_t i = 0; i < result.size(); ++i) {
        // Removes the part along the normal, so the tangent lies in the surface. If nothing
        // remains, as without uvs, the default (1, 0, 0, 1) stays.
        const Vector3 tangent = alongU[i] - facing[i] * Dot(facing[i], alongU[i]);
        if (Dot(tangent, tangent) == 0) continue;
        result[i] = Vector4(glm::normalize(tangent), Dot(Cross(facing[i], tangent), alongV[i]) < 0 ? -1 : 1);
    }
    return result;
}

void MeshData::Apply(const Matrix4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals upright under uneven scale: stretching x by 2 turns (1,
    // 1, 0) towards (0.5, 1, 0), not (2, 1, 0). The matrix must be invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vector3& vertex : vertices) vertex = linear * vertex + Vector3(matrix[3]);
    for (Vector3& normal : normals) normal = Normalize(forNormals * normal);
    if (glm::determinant(linear) >= 0) return;
    for (std::vector<int>& indices : subMeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
}

void MeshData::Append(const MeshData& other, int subMesh) {
    // Both counts are taken before the vertices grow, as padding and index shifts need the old
    // ones. `other` must be a different object, and its bone indexes are copied unchanged.
    const size_t count = vertices.size(), added = other.vertices.size();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    AppendChannel(normals, count, other.normals, added, Vector3(0, 1, 0));
    AppendChannel(tangents, count, other.tangents, added, Vector4(1, 0, 0, 1));
    AppendChannel(uvs, count, other.uvs, added, Vector2(0));
    AppendChannel(colors, count, other.colors, added, kWhite);
    AppendChannel(boneWeights, count, other.boneWeights, added, BoneWeight{{0}, {1}});

    // With one sub-mesh here and two in `other`, `subMesh` 2 gives four lists, and list 1 stays
    // empty.
    subMeshes.resize(std::max(SubMeshCount(), subMesh + other.SubMeshCount()));
    for (const std::vector<int>& indices : other.subMeshes) {
        std::vector<int>& target = subMeshes[subMesh++];
        for (int index : indices) target.push_back(index + static_cast<int>(count));
    }
}

}  // namespace Varkel
