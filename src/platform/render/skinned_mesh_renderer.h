#pragma once

#include "platform/render/mesh_renderer.h"

namespace Varkel {

/// Draws a mesh bent by bones and blend shapes. Templates may write it as "skin" on the object.
class SkinnedMeshRenderer : public AMeshRenderer {
    VARKEL_TYPE(SkinnedMeshRenderer, AMeshRenderer);

    /// One for each of the mesh's bind poses. Left empty, they are found by the mesh's bone names: at or below
    /// `rootBone`, or else below the nearest ancestor that has them all.
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    /// In the space of `rootBone`, or without one of this object. Unset, the bounds follow the bones.
    std::optional<Bounds> localBounds;
    /// From 0 to 100, by the mesh's blend shapes.
    std::vector<float> blendShapeWeights;

    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// The mesh as it is now posed, without bones, in this object's space.
    MeshData Bake() const;
    void BakeMesh(Mesh& target) const { target.SetData(Bake()); }

    Bounds GetBounds() const override;

private:
    void OnCreate() override { FindBones(); }
    void Advance() override { FindBones(); }
    void Draw(DrawList& list) override;

    void FindBones();
    bool IsSkinned() const;
    Matrix4 BoneToWorld(size_t bone) const;
    /// For each bone, from the mesh's space to world axes with the origin at `origin`.
    std::vector<Matrix4> Skin(Vector3 origin) const;
    MeshData Morph() const;
    const Mesh& MorphedMesh();
    Mesh& Scratch();

    /// The mesh that `bones` were last looked for with.
    Ref<Mesh> _searchedFor;
    std::vector<std::string> _boneNames;
    /// What is drawn when the graphics processor cannot do all the bending, and what it was made from.
    Ref<Mesh> _scratch;
    std::tuple<uint64_t, unsigned, std::vector<float>> _morphedFrom;
};

}  // namespace Varkel
