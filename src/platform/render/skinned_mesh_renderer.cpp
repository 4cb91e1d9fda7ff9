/*
 * Bends a mesh by its blend shapes first and its bones second. Morph adds the shapes on the
 * processor and Skin makes one matrix for each bind pose; Draw passes both to the draw list, or
 * bakes the whole pose when there are more bones than the list takes. FindBones runs on creation
 * and again in Advance, so a mesh that is swapped later gets its bones too. Morphed and baked
 * results share one scratch mesh.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include "platform/assets/template_loader.h"
#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/render/draw_list.h"

namespace Varkel {
namespace {

const TemplateShorthand kSkin("skin", "SkinnedMeshRenderer");

constexpr float kFullWeight = 100;

/// Empty unless all are there.
std::vector<Ref<Transform>> FindAll(Transform& root, const std::vector<std::string>& names) {
    std::vector<Ref<Transform>> found;
    for (const std::string& name : names) {
        Transform* bone = root.FindDescendant(name);
        // The root itself may be one of the bones. A single name that is found nowhere gives up
        // this root altogether.
        if (!bone && root.GetSceneObject().Name() != name) return {};
        found.emplace_back(bone ? bone : &root);
    }
    return found;
}

void AddScaled(std::vector<Vector3>& values, const std::vector<Vector3>& deltas, float share) {
    // Stops at the shorter list, so a shape without normal deltas leaves the normals as they are.
    for (size_t i = 0; i < std::min(values.size(), deltas.size()); ++i) values[i] += deltas[i] * share;
}

}  // namespace

VARKEL_FIELDS(SkinnedMeshRenderer, bones, rootBone, localBounds, blendShapeWeights);

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(blendShapeWeights) ? blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!mesh || index < 0 || index >= std::ssize(mesh->blendShapes)) {
        return Log::Error("{} has no blend shape {}.", GetSceneObject().Path(), index);
    }
    // Gives every shape a weight, with 0 for new ones, and drops those left over from a mesh with
    // more shapes.
    blendShapeWeights.resize(mesh->blendShapes.size());
    blendShapeWeights[index] = weight;
}

void SkinnedMeshRenderer::FindBones() {
    if (!mesh || mesh == _searchedFor || mesh->boneNames.empty()) return;
    // Noted before the search, so a failure is logged once and not again in each frame.
    _searchedFor = mesh;
    // Bones that come with the first mesh stand, for it and for any other with the same skeleton.
    const std::vector<std::string> known = std::exchange(_boneNames, mesh->boneNames);
    if (!bones.empty() && (known.empty() || known == _boneNames)) return;
    bones.clear();
    // Climbs one parent at a time and stops at the first that has every name, so the nearest
    // complete skeleton is taken.
    for (Transform* root = rootBone ? rootBone.Get() : &GetTransform(); root && bones.empty(); root = root->Parent()) {
        bones = FindAll(*root, mesh->boneNames);
    }
    if (bones.empty()) Log::Error("{} cannot find all the bones of \"{}\".", GetSceneObject().Path(), mesh->Name());
}

bool SkinnedMeshRenderer::IsSkinned() const {
    // Bake indexes the weights by vertex and Draw reads the first matrix, so the counts must match
    // and there must be a bind pose.
    return mesh && !bones.empty() && !mesh->bindPoses.empty() && mesh->boneWeights.size() == mesh->vertices.size();
}

Matrix4 SkinnedMeshRenderer::BoneToWorld(size_t bone) const {
    // A destroyed bone keeps its last pose.
    if (bone < bones.size() && bones[bone].Find()) return bones[bone]->LocalToWorld();
    // For a bone that is not set, Skin multiplies this by the same bind pose, which cancels out:
    // its vertices follow this object as if unskinned.
    return GetTransform().LocalToWorld() * Inverse(mesh->bindPoses[bone]);
}

std::vector<Matrix4> SkinnedMeshRenderer::Skin(Vector3 origin) const {
    const View from{.position = origin};
    // Sized by the bind poses and not by `bones`, so surplus bones are ignored and lacking ones
    // use the fallback in BoneToWorld.
    std::vector<Matrix4> skin(mesh->bindPoses.size());
    for (size_t bone = 0; bone < skin.size(); ++bone)
        skin[bone] = from.Relative(BoneToWorld(bone)) * mesh->bindPoses[bone];
    return skin;
}

MeshData SkinnedMeshRenderer::Morph() const {
    MeshData morphed = mesh->Data();
    morphed.blendShapes.clear();
    for (int shape = 0; shape < std::ssize(mesh->blendShapes); ++shape) {
        // A weight of 25 adds a quarter of the deltas. Shapes without a stored weight count as 0.
        const float share = GetBlendShapeWeight(shape) / kFullWeight;
        AddScaled(morphed.vertices, mesh->blendShapes[shape].deltaVertices, share);
        AddScaled(morphed.normals, mesh->blendShapes[shape].deltaNormals, share);
    }
    return morphed;
}

MeshData SkinnedMeshRenderer::Bake() const {
    if (!mesh) return {};
    MeshData baked = Morph();
    if (IsSkinned()) {
        // Undoes only rotation and scale, because Skin is given this object's position as its
        // origin and has already taken it off.
        const Matrix4 toLocal = Inverse(Matrix4(glm::mat3(GetTransform().LocalToWorld())));
        std::vector<Matrix4> skin = Skin(GetTransform().Position());
        for (Matrix4& bone : skin) bone = toLocal * bone;

        for (size_t i = 0; i < baked.vertices.size(); ++i) {
            const auto& [indexes, weights] = baked.boneWeights[i];
            const bool hasNormal = i < baked.normals.size();
            Vector3 vertex = kZero, normal = kZero;
            for (int slot = 0; slot < 4; ++slot) {
                // The index is checked here before it is used on `skin`.
                if (weights[slot] == 0 || !mesh->HasBone(indexes[slot])) continue;
                vertex += MultiplyPoint(skin[indexes[slot]], baked.vertices[i]) * weights[slot];
                if (hasNormal) normal += MultiplyVector(skin[indexes[slot]], baked.normals[i]) * weights[slot];
            }
            baked.vertices[i] = vertex;
            // Blending shortens normals: two at right angles with weights of one half each sum to
            // a length of about 0.71.
            if (hasNormal) baked.normals[i] = Normalize(normal);
        }
    }
    // The pose is now in the vertices, so keeping the bone data would let it be applied a second
    // time.
    baked.boneWeights.clear();
    baked.bindPoses.clear();
    baked.boneNames.clear();
    return baked;
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    if (localBounds) return localBounds->Transformed((rootBone ? *rootBone : GetTransform()).LocalToWorld());
    std::optional<Bounds> all;
    // An unskinned or absent mesh ends the loop at once, before `mesh` is used, and falls through
    // to the plain bounds below.
    for (size_t bone = 0; IsSkinned() && bone < mesh->bindPoses.size(); ++bone) {
        const std::optional<Bounds>& moved = mesh->BoneBounds()[bone];
        if (!moved) continue;
        const Bounds inWorld = moved->Transformed(BoneToWorld(bone));
        if (!all) all = inWorld;
        all->Encapsulate(inWorld);
    }
    if (all) return *all;
    const Mesh* shown = _scratch ? _scratch.Get() : mesh.Get();
    return (shown ? shown->GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

Mesh& SkinnedMeshRenderer::Scratch() {
    if (!_scratch) _scratch = NewOwned<Mesh>(*this);
    return *_scratch;
}

const Mesh& SkinnedMeshRenderer::MorphedMesh() {
    if (blendShapeWeights.empty()) return *mesh;
    // Morphing is costly, so it is repeated only when the mesh, its version or a weight differs
    // from the last time.
    auto source = std::tuple(mesh.Bits(), mesh->Version(), blendShapeWeights);
    if (source != _morphedFrom) Scratch().SetData(Morph());
    _morphedFrom = std::move(source);
    return *_scratch;
}

void SkinnedMeshRenderer::Draw(DrawList& list) {
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    if (!IsSkinned()) return DrawSubMeshes(list, {.mesh = &MorphedMesh(), .transform = toWorld});
    // The baked vertices are in this object's space, so they are drawn with its own transform and
    // no bones.
    if (mesh->bindPoses.size() > DrawList::kMostBones) {
        BakeMesh(Scratch());
        return DrawSubMeshes(list, {.mesh = _scratch.Get(), .transform = toWorld});
    }
    // The transform only tells whether the skeleton is mirrored.
    const std::vector<Matrix4> skin = Skin(list.GetView().position);
    DrawSubMeshes(list, {.mesh = &MorphedMesh(), .transform = skin[0], .bones = list.AddBones(skin)});
}

}  // namespace Varkel
