/*
 * Keeps a mesh's derived data in step with its channels, and loads meshes from JSON. The methods
 * here that alter channels end in `MarkChanged`, which raises the version and drops both cached
 * boxes, and the getters measure those again on demand. Loading resolves "extends" into whole
 * texts first and lets one model build on other meshes.
 */
#include "platform/render/mesh.h"

#include "platform/assets/assets.h"
#include "platform/assets/content_reader.h"
#include "platform/render/modelling/model_reader.h"

namespace Varkel {
namespace {

constexpr int kDeepestExtends = 32;

Json WholeText(const Json& reference, int depth = 0) {
    // A file named by a string takes two levels, one for the name and one for its text, so a chain
    // of 16 files passes and a longer one is taken for a cycle.
    if (depth > kDeepestExtends) reference.Fail("the file extends itself");
    if (reference.IsString()) return WholeText(Assets::Document(reference), depth + 1);
    const Json* bases = reference.Find("extends");
    Json whole = Json::Object().PlaceAt(reference);
    if (bases) {
        for (const Json& base : bases->IsArray() ? std::span(bases->Items()) : std::span(bases, 1)) {
            // Bases are merged in list order and the file's own text after them, so the order of
            // the list matters.
            whole.Merge(WholeText(base, depth + 1));
        }
    }
    if (reference.IsObject()) whole.Merge(reference);
    whole.Remove("extends");
    whole.Remove("$type");
    return whole;
}

}  // namespace

VARKEL_DESCRIBE(Mesh) {}

void Mesh::SetData(MeshData data) {
    static_cast<MeshData&>(*this) = std::move(data);
    MarkChanged();
}

void Mesh::MarkChanged() {
    ++_version;
    _bounds.reset();
    _boneBounds.clear();
}

void Mesh::Clear() {
    SetData({.bindPoses = std::move(bindPoses), .boneNames = std::move(boneNames)});
}

void Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
    if (subMesh < 0) throw ArgumentOutOfRangeError("There is no such sub-mesh.");
    // Copied first because `indices` may view one of this mesh's own lists. Setting sub-mesh 2 of
    // a mesh that has one grows it to three and leaves sub-mesh 1 empty.
    std::vector<int> copy(indices.begin(), indices.end());
    subMeshes.resize(std::max(SubMeshCount(), subMesh + 1));
    subMeshes[subMesh] = std::move(copy);
    MarkChanged();
}

const Bounds& Mesh::GetBounds() const {
    // The result refers to the cache, so it must not be kept across `MarkChanged`.
    if (!_bounds) _bounds = MeasureBounds();
    return *_bounds;
}

void Mesh::RecalculateNormals() {
    normals = MeasureNormals();
    MarkChanged();
}

void Mesh::RecalculateTangents() {
    tangents = MeasureTangents();
    MarkChanged();
}

const std::vector<std::optional<Bounds>>& Mesh::BoneBounds() const {
    // The cache is current when it has one entry per bind pose; `MarkChanged` empties it.
    if (_boneBounds.size() == bindPoses.size()) return _boneBounds;
    _boneBounds.assign(bindPoses.size(), std::nullopt);
    for (size_t i = 0; i < std::min(vertices.size(), boneWeights.size()); ++i) {
        for (int slot = 0; slot < 4; ++slot) {
            const int bone = boneWeights[i].bones[slot];
            if (boneWeights[i].weights[slot] <= 0 || !HasBone(bone)) continue;
            const Vector3 point = MultiplyPoint(bindPoses[bone], vertices[i]);
            // The first point starts the box, so the box does not stretch to the bone's origin.
            if (!_boneBounds[bone]) _boneBounds[bone] = {point};
            _boneBounds[bone]->Encapsulate(point);
        }
    }
    return _boneBounds;
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
    const auto found = std::ranges::find(blendShapes, name, &BlendShape::name);
    return found != blendShapes.end() ? static_cast<int>(found - blendShapes.begin()) : -1;
}

void Mesh::ReadContent(const Json& json, ContentReader& reader) {
    const auto build = [&](const Json& reference) -> const MeshData& {
        const Ref<Mesh> other = reader.Read<Ref<Mesh>>(reference);
        if (!other || other->vertices.empty()) reference.Fail("this mesh is empty, or contains itself");
        return *other;
    };
    SetData(ReadModel(json, {[](const Json& reference) { return WholeText(reference); }, build}));
    SetName(reader.ReadOr(json, "name", Name()));
}

void Mesh::OnCloned(const Asset& original) {
    SetData(static_cast<const Mesh&>(original));
}

void Mesh::Dispose() {
    _copy.reset();
}

}  // namespace Varkel
