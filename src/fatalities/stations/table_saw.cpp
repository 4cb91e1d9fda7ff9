/*
 * Slides a held body into a spinning blade and splits it once it is deep enough. NUpdate turns the
 * press into depth once a frame, and DuringFatality has the pins carry the body to that depth. The
 * depth ties the modules together: past cuttingEndInpulsion it ends the pushing, meets the finish
 * condition and marks the station spent. FinishFatality then cuts the body and settles what it may
 * collide with.
 */
#include "fatalities/stations/table_saw.h"

#include "characters/body/character_cutter.h"
#include "hand/hand_character.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(TableSaw::PusherModule, effect, headTarget, leftLegTarget, rightLegTarget, pullForce, maxImpulsion,
              inpulsionSpeed, cuttingStartInpulsion, cuttingEndInpulsion, characterShakeMagnitude);
VARKEL_FIELDS(TableSaw::CuttingModule, sideForce);
VARKEL_FIELDS(TableSaw::SawModule, sawCollider, tableCollider, sawRotateSpeed);
VARKEL_FIELDS(TableSaw, pusherModule, cuttingModule, sawModule);

namespace {

/// The cut runs this far to the right of the spine, so that the bones themselves stay with the left half.
constexpr float kCutOffset = 0.1f;
/// A part that lands far from its place on the table comes to it no faster than this, in units a second. Snatched
/// at the full pull, it would tear its joint open before the rest of the body could follow.
constexpr float kMaxPullSpeed = 10;

// Continuous detection keeps a fast piece from passing through thin colliders between two physics
// steps.
void SetLoose(Rigidbody& piece) {
    piece.SetKinematic(false);
    piece.SetCollisionDetection(CollisionDetection::Continuous);
    piece.SetInterpolation(RigidbodyInterpolation::Interpolate);
}

/// The pieces start inside the halves that they were cut from, and would burst out of them if the two met.
void KeepApart(const HoldableCharacter& character, std::initializer_list<const Rigidbody*> pieces) {
    // Colliders whose body is one of the pieces go to `loose`, the others to `rest`, those without
    // a body included. A null piece matches nothing, so a cut that gave no piece needs no special
    // case. Pairs within `loose` are left as they are.
    std::vector<Collider*> loose, rest;
    for (Collider* collider : character.GetComponentsInChildren<Collider>()) {
        const Rigidbody* body = collider->AttachedBody();
        (body && std::ranges::find(pieces, body) != pieces.end() ? loose : rest).push_back(collider);
    }
    for (Collider* piece : loose) {
        for (Collider* other : rest) Physics::IgnoreCollision(*piece, *other);
    }
}

}  // namespace

void TableSaw::NUpdate() {
    if (Helper().IsActive() && !IsSpent()) pusherModule.Push(Pressed());
    if (_canRotate) sawModule.Spin();
}

void TableSaw::StartFatality() {
    // Must come before Reset, which zeroes the depth that IsSpent reads and would make a used
    // station fresh again.
    if (IsSpent()) return;
    sawModule.sawCollider->SetEnabled(false);
    sawModule.tableCollider->SetEnabled(false);
    ShowHint(true);
    TakeFigure(HandAway::HiddenInFlight);
    pusherModule.Reset();
}

void TableSaw::DuringFatality() {
    pusherModule.Hold(Victim().bodyReferences);
}

void TableSaw::FinishFatality() {
    // The cut comes before LetThrough, so that the collider it adds can be gathered with the rest,
    // and the table is switched on after its pairs with the body are ignored.
    cuttingModule.Cut(Victim(), GetTransform().Right());
    PlayHitSoundEffect();
    sawModule.LetThrough(Victim());
    sawModule.tableCollider->SetEnabled(true);
    _canRotate = false;
    Finish({.then = [this] { sawModule.sawCollider->SetEnabled(true); }});
}

void TableSaw::PusherModule::Reset() {
    _currentImpulsion = 0;
    _effectIsStarted = false;
}

void TableSaw::PusherModule::Push(bool pressed) {
    // Letting go stops the growth but keeps the depth: at 0.5 units a second, two holds of 1 s
    // with a pause between them reach 1.
    if (pressed) _currentImpulsion += inpulsionSpeed * Time::Delta();
    _shaking = pressed && _currentImpulsion > cuttingStartInpulsion;
    // Evaluated after the depth has grown: the push that crosses the end stops the effect itself,
    // because NUpdate makes no further call once the station is spent.
    SetEffectPlaying(_shaking && !IsThrough());
}

void TableSaw::PusherModule::SetEffectPlaying(bool playing) {
    // The exchange stores the new state and returns the old one, so the calls made every frame
    // start or stop the effect just when the state changes.
    if (std::exchange(_effectIsStarted, playing) == playing) return;
    if (playing) {
        effect->Play();
    } else {
        effect->Stop();
    }
}

LimbPins TableSaw::PusherModule::Pins() const {
    return {.head = headTarget,
            .leftLeg = leftLegTarget,
            .rightLeg = rightLegTarget,
            .pullFactor = pullForce,
            .maxSpeed = kMaxPullSpeed};
}

void TableSaw::PusherModule::Hold(const CharacterBodyReferences& body) const {
    Pins().Hold(body, Depth());
    // Comes after the pins and replaces the hip's velocity with a random one, no faster than
    // characterShakeMagnitude. The pins take the head and the legs, not the hip.
    if (_shaking) body.Hip().SetVelocity(Random().InsideUnitSphere() * characterShakeMagnitude);
}

void TableSaw::CuttingModule::Cut(HoldableCharacter& character, Vector3 right) const {
    Rigidbody& head = character.bodyReferences.Head();
    Rigidbody& hip = character.bodyReferences.Hip();
    // With `right` along x and the hip at x = 2, the plane stands at x = 2.1. Head and torso are
    // cut by this same plane, so their halves line up.
    const Plane plane = Plane::FromNormalAndPoint(right, hip.Position() + right * kCutOffset);
    const Plane backup{kForward, 0};

    CharacterCutter& cutter = CharacterCutter::GetOrCreate(character);
    cutter.SwitchToCutMode(this, /*showBones=*/false);
    Rigidbody* headPiece = cutter.Cut2Pieces(plane, head, backup);
    Rigidbody* hipPiece = cutter.Cut2Pieces(plane, hip, backup);

    if (headPiece) {
        headPiece->GetTransform().SetParent(hip.GetTransform().Parent());
        SetLoose(*headPiece);
        headPiece->GetTransform().GetChild(0).GetSceneObject().AddComponent<MeshCollider>().SetConvex(true);
        // Ties the loose half of the head rigidly to that of the torso, so that the push given to
        // the head piece carries both.
        auto& neck = headPiece->GetSceneObject().AddComponent<ConfigurableJoint>();
        neck.SetAllMotions(JointMotion::Locked);
        neck.SetConnectedBody(hipPiece);
        headPiece->AddForce(right * sideForce);
    }
    head.GetComponent<ConfigurableJoint>()->SetAllMotions(JointMotion::Locked);
    if (hipPiece) SetLoose(*hipPiece);
    KeepApart(character, {headPiece, hipPiece});
}

void TableSaw::SawModule::LetThrough(const HoldableCharacter& victim) const {
    for (Collider* part : victim.GetComponentsInChildren<Collider>()) {
        Physics::IgnoreCollision(*sawCollider, *part);
        Physics::IgnoreCollision(*tableCollider, *part);
    }
}

void TableSaw::SawModule::Spin() const {
    Transform& blade = sawCollider->GetTransform();
    blade.RotateAround(blade.Position(), blade.Right(), sawRotateSpeed * Time::Delta());
}

}  // namespace Varkel::Kolvark
