/*
 * Cuts a character by slicing the rigid mesh of each bone and rebuilding it from the half that is
 * kept. `Init` gathers the meshes once; `SwitchToCutMode` then shows them in place of the skins
 * and ties each to the body of its muscle. Disconnecting and splitting work on those bodies, so
 * cut mode has to come before any cut. Each cut brings the world plane into the mesh's own space
 * and goes through `Slice`. A split also records a piece, and while pieces are listed each physics
 * step looks for bodies that have dropped out of play.
 */
#include "characters/body/character_cutter.h"

#include <algorithm>
#include <cmath>

#include "characters/body/character_bones.h"
#include "characters/character/holdable_character.h"
#include "core/effects/a_reusable_item.h"
#include "core/effects/reusable_reference.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/muscle.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Varkel::Kolvark {
namespace {

// The joint stays on the body and merely stops holding it, so whatever refers to the joint still
// finds it. The body must carry one.
void Disconnect(const Rigidbody& body) {
    body.GetComponent<ConfigurableJoint>()->SetAllMotions(JointMotion::Free);
}

/// A free body like `bone`, in the same place.
Rigidbody& CreateTwin(Rigidbody& bone) {
    // A sibling of the bone, not a child, so that it does not inherit the bone's movement.
    SceneObject& object = SceneObject::Create("new bone", bone.GetTransform().Parent());
    object.SetLayer(bone.GetSceneObject().GetLayer());
    object.GetTransform().SetPose(bone.GetPose());
    auto& twin = object.AddComponent<Rigidbody>();
    twin.SetMass(bone.Mass());
    twin.SetDrag(bone.Drag());
    twin.SetInterpolation(bone.Interpolation());
    // The copied collider starts exactly inside the original. Unless the pair ignored each other,
    // the solver would throw the two halves apart at once.
    if (auto* collider = bone.GetComponent<Collider>()) Physics::IgnoreCollision(*collider, collider->CopyTo(object));
    return twin;
}

// The local pose and scale are the source's own, so the new mesh sits in `parent` just as the
// source sits in its bone.
MeshRenderer& DrawLike(const MeshRenderer& source, const MeshBuilder& shape, Transform& parent) {
    SceneObject& object = SceneObject::Create("r", &parent);
    const Transform& place = source.GetTransform();
    object.GetTransform().SetLocalPose({place.LocalPosition(), place.LocalRotation()});
    object.GetTransform().SetLocalScale(place.LocalScale());
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = NewOwned<Mesh>(object);
    renderer.materials = source.materials;
    shape.BuildMesh(*renderer.mesh);
    return renderer;
}

/// How far under the lowest floor a piece is out of play: it cannot come back up from there.
constexpr float kOutOfPlayDepth = 20;
/// Half the size of the box searched for floors: all of a level and more.
constexpr float kLevelReach = 1e5f;

/// Below the lowest static collider that something on `layer` can land on; the abyss when there is none.
float OutOfPlayHeight(int layer) {
    // Stands for "no floor found": any real bound replaces it, and if it survives, the finite test
    // below falls back to the abyss.
    float lowest = kInfinity;
    for (Collider* collider : Physics::OverlapBox({kZero, kIdentity}, Vector3(kLevelReach),
                                                  Layers::CollisionMask(layer), QueryTriggers::Ignore)) {
        // A collider with a body can itself move or fall, so it does not count as a floor. With
        // undersides at 0 and -4, the line ends up at -4 - 20 = -24.
        if (!collider->AttachedBody()) lowest = std::min(lowest, collider->GetBounds().Min().y);
    }
    return std::isfinite(lowest) ? lowest - kOutOfPlayDepth : Physics::kAbyssHeight;
}

/// The bodies below `height` that are jointed, through any chain, only to others below it. `bodies` holds each body
/// once; `joints` pairs them.
std::vector<Rigidbody*> FallenOutOfPlay(const std::vector<Rigidbody*>& bodies,
                                        const std::vector<std::pair<Rigidbody*, Rigidbody*>>& joints, float height) {
    std::vector<Rigidbody*> fallen;
    for (Rigidbody* body : bodies) {
        if (body->Position().y < height) fallen.push_back(body);
    }
    const auto isFallen = [&](const Rigidbody* body) { return std::ranges::find(fallen, body) != fallen.end(); };
    // Repeats until a pass changes nothing, because one removal can cause another. Take C jointed
    // to B and B to A, with only A above the line: the first pass skips C-B and drops B, the
    // second drops C, the third changes nothing. Each change shrinks the list, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [a, b] : joints) {
            // Past this test exactly one of the two is in the list, and that one is held up by the
            // other. A body that is missing from `bodies` counts as not fallen.
            if (isFallen(a) == isFallen(b)) continue;
            std::erase(fallen, isFallen(a) ? a : b);
            changed = true;
        }
    }
    return fallen;
}

}  // namespace

VARKEL_FIELDS(CharacterCutter);

// Relies on the renderer being a direct child of its bone. `FixRequiredBones` throws when that
// parent belongs to no muscle.
Transform& CharacterCutter::MeshReference::Bone() const {
    return *renderer->GetTransform().Parent();
}

// The normal travels as a direction and the plane's nearest point to the origin as a position. The
// distance is rebuilt from the two, as it means something else in a space that is shifted or
// scaled.
Plane CharacterCutter::MeshReference::ToLocal(const Plane& world) const {
    const Transform& space = renderer->GetTransform();
    return Plane::FromNormalAndPoint(space.InverseTransformDirection(world.normal),
                                     space.InverseTransformPoint(world.ClosestPoint(kZero)));
}

Plane CharacterCutter::MeshReference::ToWorld(const Plane& local) const {
    const Transform& space = renderer->GetTransform();
    return Plane::FromNormalAndPoint(space.TransformDirection(local.normal),
                                     space.TransformPoint(local.ClosestPoint(kZero)));
}

void CharacterCutter::MeshReference::ShowEffect(ReusableReference& source, const Plane& local) {
    // The point where the plane crosses the mesh's vertical axis: a level cut at local height 0.3
    // gives (0, 0.3, 0). A plane parallel to that axis has no such point, and the mesh's origin is
    // used.
    const Vector3 place = kUp * local.IntersectLine({kZero, kUp}).value_or(0);
    Transform& space = renderer->GetTransform();
    if (!effect) effect = source.SpawnItem(place, &space);
    if (!effect) return;
    effect->GetTransform().SetLocalPosition(place);
    // Cancels the mesh's own scale, so that a mesh scaled by 2 gives the effect 0.5 and its size
    // stays the same.
    effect->GetTransform().SetLocalScale(kOne / space.LocalScale());
}

void CharacterCutter::MeshReference::StopEffect() {
    if (effect) effect->Stop();
    // Forgetting the item makes the next cut spawn a new one instead of moving one that has been
    // stopped.
    effect = nullptr;
}

CharacterCutter& CharacterCutter::GetOrCreate(HoldableCharacter& character) {
    auto& cutter = character.GetSceneObject().GetOrAddComponent<CharacterCutter>();
    // A missing `_character` marks a cutter that has not been set up. `Init` appends to its lists,
    // so a second run would enter each mesh twice.
    if (!cutter._character) cutter.Init(character);
    return cutter;
}

void CharacterCutter::Init(HoldableCharacter& character) {
    _character = character;
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->GetSceneObject().HasTag(CharacterBones::kBoneTag)) continue;
        // Called for its side effect: cuts rebuild the mesh in place, and would otherwise change a
        // mesh that others may share.
        renderer->GetOwnMesh();
        _renderers.push_back({.renderer = renderer});
    }
    for (SkinnedMeshRenderer* skin : GetComponentsInChildren<SkinnedMeshRenderer>()) _skins.push_back(skin);
}

HoldableCharacter& CharacterCutter::Character() const {
    return *_character;
}

RagdollCharacter& CharacterCutter::Ragdoll() const {
    return *_character->ragdoll;
}

// Refuses even the present owner, and a refusal changes nothing.
bool CharacterCutter::SwitchToCutMode(const void* owner, bool showBones) {
    if (_owner) return false;
    _owner = owner;
    ShowSegments(true);
    if (showBones && _character->Bones()) _character->Bones()->Show();
    _character->SetDragMode(HoldableCharacter::kCutDrag);
    FixRequiredBones();
    return true;
}

// Only the look and the drag go back. Meshes stay cut, and the joints locked by `FixRequiredBones`
// stay locked.
bool CharacterCutter::SwitchToNormalMode(const void* owner) {
    if (!FinishGame(owner)) return false;
    ShowSegments(false);
    _character->SetDragMode(HoldableCharacter::kNormalDrag);
    if (_character->Bones()) _character->Bones()->Hide();
    return true;
}

bool CharacterCutter::FinishGame(const void* owner) {
    if (owner != _owner) return false;
    _owner = nullptr;
    return true;
}

void CharacterCutter::ShowSegments(bool segments) {
    for (const Ref<SkinnedMeshRenderer>& skin : _skins) skin->SetEnabled(!segments);
    // `gone` outlasts a change of mode, so a segment that fell out of play does not reappear when
    // cut mode is entered again.
    for (const MeshReference& reference : _renderers) reference.renderer->SetEnabled(segments && !reference.gone);
}

/// A body without a mesh of its own is drawn as part of a rigid one, so it must not bend.
void CharacterCutter::FixRequiredBones() {
    for (MeshReference& reference : _renderers) {
        const Muscle* muscle = Ragdoll().puppet->FindMuscle(reference.Bone());
        if (!muscle)
            throw InvalidOperationError(reference.renderer->GetSceneObject().Path() + " is not on a muscle's bone.");
        reference.rigidBody = muscle->body;
    }
    // Needs the loop above to have finished: `FindReference` matches on `rigidBody`, and a body
    // whose entry was still unset would be locked as if it had no mesh.
    for (const MeshReference& reference : _renderers) {
        // Climbs from each mesh's body to the first ancestor without a joint. If a hand and an
        // upper arm have meshes and the forearm between them has none, the forearm's joint is
        // locked and the upper arm's is left alone.
        for (Transform* above = reference.rigidBody->GetTransform().Parent(); above; above = above->Parent()) {
            auto* joint = above->GetComponent<ConfigurableJoint>();
            if (!joint) break;
            if (!FindReference(*joint->Body())) joint->SetAngularMotion(JointMotion::Locked);
        }
    }
}

// Null for a body without a mesh of its own. The pointer leads into `_renderers`, which only
// `Init` grows.
CharacterCutter::MeshReference* CharacterCutter::FindReference(const Rigidbody& body) {
    const auto found =
        std::ranges::find_if(_renderers, [&](const MeshReference& reference) { return reference.rigidBody == &body; });
    return found == _renderers.end() ? nullptr : &*found;
}

SlicedMeshData CharacterCutter::Slice(const MeshReference& reference, const Plane& local) {
    // Most meshes lie well to one side, and need not be copied to find that out.
    const Mesh& mesh = *reference.renderer->mesh;
    const Bounds& bounds = mesh.GetBounds();
    const float distance = local.SignedDistance(bounds.center);
    // The dot product is how far the box reaches along the normal. With extents (1, 2, 1) and a
    // normal straight up it is 2, so a centre 5 above the plane means that nothing is cut.
    if (std::abs(distance) > Dot(bounds.extents, Abs(local.normal)) + Slicer::kEpsilon) {
        // Carries no halves, so callers may use the mesh builders only when the result is
        // `Cutted`.
        return {.result = distance > 0 ? CutResult::AllPositive : CutResult::AllNegative};
    }
    // One builder serves all slices and is refilled here. Both users of the halves build their
    // meshes from them before slicing again.
    _builder.FillValues(mesh);
    return Slicer::Shared().Slice(_builder, local, 0, UVType::Circular);
}

CutResult CharacterCutter::KeepPositiveSide(MeshReference& reference, const Plane& local) {
    // A hidden mesh has nothing left to keep, so it counts as wholly cut away and is not sliced
    // again.
    if (!reference.renderer->Enabled()) return CutResult::AllNegative;
    const SlicedMeshData sliced = Slice(reference, local);
    if (sliced.result == CutResult::AllNegative) reference.renderer->SetEnabled(false);
    if (sliced.result == CutResult::Cutted) {
        sliced.positiveMeshBuilder->BuildMesh(*reference.renderer->mesh);
        reference.lastCutTime = Time::PhysicsNow();
    }
    return sliced.result;
}

bool CharacterCutter::Cut(const Plane& plane, bool allowDisconnect) {
    bool anyCut = false;
    for (MeshReference& reference : _renderers) {
        if (KeepPositiveSide(reference, reference.ToLocal(plane)) != CutResult::Cutted) continue;
        anyCut = true;
        // `GetSide` is true on the side that is kept. A mesh whose bone lies on the other side has
        // lost the end it hangs by, so what remains of it is let go.
        if (!allowDisconnect || plane.GetSide(reference.Bone().Position())) continue;
        if (auto* piece = reference.rigidBody->GetComponent<HoldableCharacter::BodyPiece>()) piece->SetEnabled(false);
        Disconnect(*reference.rigidBody);
    }
    return anyCut;
}

void CharacterCutter::Cut(const Plane& plane, ReusableReference& effect, float effectCoolExtratime,
                          bool allowDisconnect) {
    for (MeshReference& reference : _renderers) {
        const Plane local = reference.ToLocal(plane);
        switch (KeepPositiveSide(reference, local)) {
            case CutResult::AllNegative: reference.StopEffect(); break;
            case CutResult::AllPositive:
                // A miss between two cuts need not end the effect. With an extra time of 0.5 and a
                // last cut at 3.0, a miss at 3.4 lets it play on and one at 3.6 stops it.
                if (Time::PhysicsNow() - reference.lastCutTime > effectCoolExtratime) reference.StopEffect();
                break;
            case CutResult::Cutted:
                reference.ShowEffect(effect, local);
                if (reference.effect && allowDisconnect && !plane.GetSide(reference.Bone().Position()))
                    Disconnect(*reference.rigidBody);
                break;
        }
    }
}

Rigidbody* CharacterCutter::Cut2Pieces(const Plane& plane, Rigidbody& bone, const Plane& backupLocalPlane) {
    const MeshReference* reference = FindReference(bone);
    if (!reference) return nullptr;
    // The backup is in the mesh's space already, so only the first plane is converted. `Slice`
    // leaves the mesh as it was, so a miss costs nothing and null means that nothing has changed.
    for (const Plane& local : {reference->ToLocal(plane), backupLocalPlane}) {
        const SlicedMeshData sliced = Slice(*reference, local);
        if (sliced.result == CutResult::Cutted) return &Split(*reference, sliced, reference->ToWorld(local));
    }
    return nullptr;
}

Rigidbody& CharacterCutter::Split(const MeshReference& reference, const SlicedMeshData& halves, const Plane& plane) {
    Rigidbody& bone = *reference.rigidBody;
    Rigidbody& twin = CreateTwin(bone);
    // The original body keeps the half that its own position lies in, and the twin takes the
    // other, whichever way the normal faces.
    const bool boneSide = plane.GetSide(bone.Position());
    (boneSide ? halves.positiveMeshBuilder : halves.negativeMeshBuilder)->BuildMesh(*reference.renderer->mesh);
    MeshRenderer& twinRenderer =
        DrawLike(*reference.renderer, *(boneSide ? halves.negativeMeshBuilder : halves.positiveMeshBuilder),
                 twin.GetTransform());
    // The search spans the whole level, so it runs only while no piece is listed.
    if (_pieces.empty()) _outOfPlayHeight = OutOfPlayHeight(bone.GetSceneObject().GetLayer());
    _pieces.push_back({&twin, &twinRenderer});

    for (const Muscle& muscle : Ragdoll().puppet->Muscles()) {
        // Only bodies hung directly from the bone, on the twin's side, change over; whatever hangs
        // from them follows. When a forearm is split, the hand's joint moves to the twin.
        if (muscle.joint->ConnectedBody() != &bone || plane.GetSide(muscle.body->Position()) == boneSide) continue;
        // Comes before the new connection, so that the anchor is worked out against the twin.
        muscle.joint->SetAutoConfigureConnectedAnchor(true);
        muscle.joint->SetConnectedBody(&twin);
    }
    Ragdoll().MakeItRagdoll();
    _character->SetEnabled(false);
    return twin;
}

void CharacterCutter::OnPhysicsStep() {
    // A character that is still whole is never put away here, however far it falls.
    if (!_pieces.empty()) PutFallenPiecesAway();
}

// The character is dead once it is in pieces, so none of its bodies holds on to a living figure. A body still jointed
// to one above the line stays, so that no joint is left hanging from a body that has stopped.
void CharacterCutter::PutFallenPiecesAway() {
    // Has to come first, as the loop below reads each body without a check.
    std::erase_if(_pieces, [](const Piece& piece) { return !piece.body; });
    std::vector<Rigidbody*> bodies;
    std::vector<std::pair<Rigidbody*, Rigidbody*>> joints;
    for (const Piece& piece : _pieces) {
        if (piece.body->Enabled()) bodies.push_back(piece.body.Get());
    }
    for (const Muscle& muscle : Ragdoll().puppet->Muscles()) {
        if (!muscle.body || !muscle.body->Enabled()) continue;
        bodies.push_back(muscle.body.Get());
        Rigidbody* connected = muscle.joint ? muscle.joint->ConnectedBody() : nullptr;
        // A partner that is switched off holds nothing up. Listed here it would count as not
        // fallen, and keep this body simulated for good.
        if (connected && connected->Enabled()) joints.emplace_back(muscle.body.Get(), connected);
    }
    for (Rigidbody* body : FallenOutOfPlay(bodies, joints, _outOfPlayHeight)) {
        body->SetEnabled(false);
        for (Piece& piece : _pieces) {
            if (piece.body == body && piece.renderer) piece.renderer->SetEnabled(false);
        }
        for (MeshReference& reference : _renderers) {
            if (reference.rigidBody != body) continue;
            reference.gone = true;
            reference.renderer->SetEnabled(false);
            reference.StopEffect();
        }
    }
}

Transform* CharacterCutter::GetClosestBoneWithMeshRenderer(Transform* bone) const {
    // Captures `bone` by reference, so the test follows it as the loop climbs. It compares
    // hierarchy parents, not bodies, and so works outside cut mode too. A null `bone` comes
    // straight back.
    const auto carriesMesh = [&](const MeshReference& reference) { return &reference.Bone() == bone; };
    while (bone && std::ranges::none_of(_renderers, carriesMesh)) bone = bone->Parent();
    return bone;
}

}  // namespace Varkel::Kolvark
