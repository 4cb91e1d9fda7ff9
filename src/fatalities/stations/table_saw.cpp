#include "fatalities/stations/table_saw.h"

#include "characters/body/character_cutter.h"
#include "fatalities/mini_game_helper.h"
#include "fatalities/modules/pull.h"
#include "hand/hand_character.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/physics3d/physics.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(TableSaw::PusherModule, effect, headTarget, leftLegTarget, rightLegTarget, pullForce, maxImpulsion,
              inpulsionSpeed, cuttingStartInpulsion, cuttingEndInpulsion, characterShakeMagnitude);
VARKEL_FIELDS(TableSaw::CuttingModule, sideForce);
VARKEL_FIELDS(TableSaw::SawModule, sawCollider, tableCollider, sawRotateSpeed);
VARKEL_FIELDS(TableSaw, fatalityEndSequence, pusherModule, cuttingModule, sawModule, tapHoldEffect);

namespace {

/// The cut runs this far to the right of the spine, so that the bones themselves stay with the left half.
constexpr float kCutOffset = 0.1f;
/// A part that lands far from its place on the table comes to it no faster than this, in units a second. Snatched
/// at the full pull, it would tear its joint open before the rest of the body could follow.
constexpr float kMaxPullSpeed = 10;

void SetLoose(Rigidbody& piece) {
    piece.SetKinematic(false);
    piece.SetCollisionDetection(CollisionDetection::Continuous);
    piece.SetInterpolation(RigidbodyInterpolation::Interpolate);
}

/// The pieces start inside the halves that they were cut from, and would burst out of them if the two met.
void KeepApart(const HoldableCharacter& character, std::initializer_list<const Rigidbody*> pieces) {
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
    if (miniGame->IsActive() && !IsSpent()) pusherModule.Push(Pressed());
    if (_canRotate) sawModule.Spin();
}

void TableSaw::StartFatality() {
    if (IsSpent()) return;
    sawModule.sawCollider->SetEnabled(false);
    sawModule.tableCollider->SetEnabled(false);
    tapHoldEffect->Play();
    Hand().ReleaseObject();
    miniGame->SetActive(*this, true);
    StunCharacter();
    pusherModule.Reset();
    SetHandActive(false);
}

void TableSaw::DuringFatality() {
    pusherModule.Hold(Victim().bodyReferences);
}

void TableSaw::FinishFatality() {
    cuttingModule.Cut(Victim(), GetTransform().Right());
    PlayHitSoundEffect();
    Victim().Die();
    sawModule.LetThrough(Victim());
    sawModule.tableCollider->SetEnabled(true);
    fatalityEndSequence.Init(*this, *miniGame, /*finishGame=*/true, /*applySlowDownDirect=*/false, [this] {
        sawModule.sawCollider->SetEnabled(true);
        SetHandActive(true);
    });
    _canRotate = false;
    tapHoldEffect->Stop();
}

void TableSaw::PusherModule::Reset() {
    _currentImpulsion = 0;
    _effectIsStarted = false;
}

void TableSaw::PusherModule::Push(bool pressed) {
    if (pressed) _currentImpulsion += inpulsionSpeed * Time::Delta();
    _shaking = pressed && _currentImpulsion > cuttingStartInpulsion;
    SetEffectPlaying(_shaking && !IsThrough());
}

void TableSaw::PusherModule::SetEffectPlaying(bool playing) {
    if (std::exchange(_effectIsStarted, playing) == playing) return;
    if (playing) {
        effect->Play();
    } else {
        effect->Stop();
    }
}

void TableSaw::PusherModule::Hold(const CharacterBodyReferences& body) const {
    const auto pushed = [this](const Transform& target) { return target.Position() + target.Forward() * Depth(); };
    Pull(body.Head(), pushed(*headTarget), pullForce, kMaxPullSpeed);
    Pull(body.LeftLeg(), pushed(*leftLegTarget), pullForce, kMaxPullSpeed);
    Pull(body.RightLeg(), pushed(*rightLegTarget), pullForce, kMaxPullSpeed);
    if (_shaking) body.Hip().SetVelocity(Random().InsideUnitSphere() * characterShakeMagnitude);
}

void TableSaw::CuttingModule::Cut(HoldableCharacter& character, Vector3 right) const {
    Rigidbody& head = character.bodyReferences.Head();
    Rigidbody& hip = character.bodyReferences.Hip();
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
