#pragma once

#include <vector>

#include "characters/slicing/slicer.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class AReusableItem;
class MeshRenderer;
class ReusableReference;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HoldableCharacter;
class RagdollCharacter;

/// Cuts a character along world planes, keeping what lies on the side that the normal faces.
///
/// In cut mode the character is drawn with one rigid mesh a bone instead of its skins, and those are what is cut.
/// The mode has one owner at a time, named by any address, usually `this`.
///
/// Once the character is in pieces, whatever falls well under the lowest floor with all that it is jointed to stops
/// being simulated and drawn.
class CharacterCutter : public Behaviour {
    VARKEL_TYPE(CharacterCutter, Behaviour);

    static CharacterCutter& GetOrCreate(HoldableCharacter& character);

    HoldableCharacter& Character() const;
    RagdollCharacter& Ragdoll() const;

    /// False when the mode already has an owner.
    bool SwitchToCutMode(const void* owner, bool showBones);
    /// Both give the mode up, and are false for anybody but its owner. `FinishGame` leaves the cut look on.
    bool SwitchToNormalMode(const void* owner);
    bool FinishGame(const void* owner);

    /// Whether any mesh was cut through. With `allowDisconnect`, those whose bone is cut away leave the character.
    bool Cut(const Plane& plane, bool allowDisconnect);
    /// For cutting bit by bit: `effect` plays on each mesh until `effectCoolExtratime` seconds after its last cut.
    void Cut(const Plane& plane, ReusableReference& effect, float effectCoolExtratime, bool allowDisconnect);

    /// Splits the mesh of `bone` and gives the far part, with the limbs on that side, to a new free body. The character
    /// goes limp for good. `backupLocalPlane`, in the mesh's space, is tried when `plane` misses; null when both do.
    Rigidbody* Cut2Pieces(const Plane& plane, Rigidbody& bone, const Plane& backupLocalPlane);

    /// `bone` or its nearest ancestor that carries a mesh, or null.
    Transform* GetClosestBoneWithMeshRenderer(Transform* bone) const;

private:
    /// The private, cuttable copy of one bone's mesh.
    struct MeshReference {
        Ref<MeshRenderer> renderer;
        /// The body that follows the bone; known once cut mode has been entered.
        Ref<Rigidbody> rigidBody;
        Ref<AReusableItem> effect;
        float lastCutTime = 0;
        /// Fallen out of play, and never drawn again.
        bool gone = false;

        Transform& Bone() const;
        Plane ToLocal(const Plane& world) const;
        Plane ToWorld(const Plane& local) const;
        void ShowEffect(ReusableReference& source, const Plane& local);
        void StopEffect();
    };

    /// A body split off by `Cut2Pieces`, with the part of the mesh that it carries.
    struct Piece {
        Ref<Rigidbody> body;
        Ref<MeshRenderer> renderer;
    };

    void OnPhysicsStep() override;
    void Init(HoldableCharacter& character);
    void PutFallenPiecesAway();
    MeshReference* FindReference(const Rigidbody& body);
    void ShowSegments(bool segments);
    void FixRequiredBones();
    SlicedMeshData Slice(const MeshReference& reference, const Plane& local);
    CutResult KeepPositiveSide(MeshReference& reference, const Plane& local);
    Rigidbody& Split(const MeshReference& reference, const SlicedMeshData& halves, const Plane& plane);

    Ref<HoldableCharacter> _character;
    std::vector<MeshReference> _renderers;
    std::vector<Ref<SkinnedMeshRenderer>> _skins;
    std::vector<Piece> _pieces;
    /// Found at the first split.
    float _outOfPlayHeight = 0;
    MeshBuilder _builder;
    const void* _owner = nullptr;
};

}  // namespace Varkel::Kolvark
