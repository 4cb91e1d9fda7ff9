#include "machines/slap.h"

#include "characters/character/holdable_character.h"
#include "fatalities/modules/pull.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Slap::HandDetector);
VARKEL_FIELDS(Slap, hitSoundEffect, headPos, leftArmPos, rightArmPos, leftLegPos, rightLegPos, lefthandPos,
              righthandPos, handAfterPos, col, slapEffect, tapTapEffect, vibration, stunAfterApply, pullForce,
              slapSpeed, slapCountToDieCharacter);

namespace {

/// Seconds from the last slap to the kill, from a take to the trigger coming back, and from the kill to the helper
/// giving the level back.
constexpr float kKillDelay = 0.3f;
constexpr float kReEnableDelay = 0.8f;
constexpr float kHandBackDelay = 1;
/// How fast the head box may follow the head, in units and degrees a second.
constexpr float kDetectorSpeed = 40;

}  // namespace

void Slap::HandDetector::Init(std::function<void()> onSlap) {
    _onSlap = std::move(onSlap);
    if (!_body) {
        _body = &GetSceneObject().AddComponent<Rigidbody>();
        _body->SetKinematic(true);
        _body->SetCollisionDetection(CollisionDetection::Continuous);
    }
    _dragger.maxAngularSpeed = kDetectorSpeed;
    _dragger.maxMoveSpeed = kDetectorSpeed;
    _dragger.StartDrag(*_body);
}

void Slap::HandDetector::FUpdate(Vector3 headPos, float deltaTime) {
    // Only the position follows the head: the box keeps the identity rotation.
    _pose.position = headPos;
    _dragger.FixedUpdate(_pose, deltaTime);
}

void Slap::HandDetector::OnTriggerEnter(Collider& other) {
    if (_onSlap && other.GetSceneObject().GetComponent<HandCharacter>()) _onSlap();
}

void Slap::PlayHitSoundEffect() {
    hitSoundEffect.SpawnItem(kZero, &GetTransform());
}

void Slap::Init(const BaseComponent::InitArgs& /*args*/) {
    Frames().DoRoutine([this] { GetInput(); });
    SceneObject& box = SceneObject::Create("HandDetector", &GetTransform());
    box.GetTransform().SetLocalScale({1, 2, 1});
    box.GetTransform().SetPosition(headPos->Position());
    box.AddComponent<BoxCollider>().SetTrigger(true);
    _handDetector = &box.AddComponent<HandDetector>();
}

void Slap::FUpdate() {
    if (HasCharacter()) {
        HoldCharacter();
        Tap();
        _handDetector->FUpdate(Victim().bodyReferences.Head().Position(), Time::PhysicsDelta());
        return;
    }
    if (!TakeVictim()) return;

    _handDetector->Init([this] { PlayEffect(); });
    // The hand stays in sight and becomes the slapping hand.
    TakeFigure(HandAway::Shown);
    HoldableCharacter& victim = Victim();
    victim.ragdoll->idleOverrideAnimation = 0;
    victim.ragdoll->SetEnabled(false);
    Hand().Body().SetPose(lefthandPos->GetPose());
    slapEffect->GetTransform().SetParent(&victim.bodyReferences.Head().GetTransform(), Keep::Local);
    slapEffect->GetTransform().SetLocalPosition(kZero);
    tapTapEffect->Play();
    col->SetEnabled(false);
    Frames().DoAction([this] { ReEnable(); }, kReEnableDelay);
}

/// The first carried character in the trigger that is still alive.
bool Slap::TakeVictim() {
    for (HoldableCharacter& character : Station::Detector()) {
        if (!character.Carrier() || character.IsDead()) continue;
        SetCharacter(character);
        return true;
    }
    return false;
}

void Slap::HoldCharacter() {
    HoldableCharacter& victim = Victim();
    const CharacterBodyReferences& body = victim.bodyReferences;
    body.Head().SetKinematic(false);
    if (HandCharacter* carrier = victim.Carrier()) carrier->ReleaseObject();
    Pull(body.Head(), headPos->Position(), pullForce);
    Pull(body.LeftLeg(), leftLegPos->Position(), pullForce);
    Pull(body.RightLeg(), rightLegPos->Position(), pullForce);
    Pull(body.Leftarm(), leftArmPos->Position(), pullForce);
    Pull(body.RightArm(), rightArmPos->Position(), pullForce);
}

Rigidbody& Slap::SlappingHand() const {
    return Hand().Body();
}

void Slap::Tap() {
    Rigidbody& hand = SlappingHand();
    const Vector3 from = hand.Position();
    const Vector3 to = (_leftToRight ? righthandPos : lefthandPos)->Position();
    hand.MovePosition(from + slapSpeed * (to - from) * Time::PhysicsDelta());
}

void Slap::GetInput() {
    if (!HasCharacter()) return;
    const bool pressed = Pressed();
    // Once the last slap has landed, the kill is on its way and further slaps would count toward the next victim.
    if (pressed && !_previousInput && !_killPending) CountSlap();
    _previousInput = pressed;
}

void Slap::CountSlap() {
    _leftToRight = !_leftToRight;
    if (++_slapCounter < slapCountToDieCharacter) return;
    _slapCounter = 0;
    _killPending = true;
    Frames().DoAction([this] { KillTheCharacter(); }, kKillDelay);
}

void Slap::Unseat() {
    _killPending = false;
    _handDetector->Stop();
    slapEffect->GetTransform().SetParent(&GetTransform(), Keep::Local);
}

void Slap::PlayEffect() {
    if (!HasCharacter()) return;
    slapEffect->Play();
    PlayHitSoundEffect();
    vibration->Play();
    HoldableCharacter& victim = Victim();
    const CharacterFaceModule& face = victim.faceAnimationModule;
    victim.PlayFace(Random().Value() > 0.5f ? face.scarredAnim : face.sufferingAnim);
}

void Slap::KillTheCharacter() {
    tapTapEffect->Stop();
    Unseat();
    HandCharacter& hand = Hand();
    PlaceHand(TurnedBack(hand.GetTransform().Position()));
    HoldableCharacter& victim = Victim();
    Station::Detector().RemoveCharacter(victim);
    victim.Damage(1);
    LetGo(stunAfterApply);
    // The hand is the player's again at once; the camera stays a moment longer.
    hand.SetInputHandlingDisabled(false);
    ForgetCharacter();
    Steps().DoAction(
        [this] {
            if (!HasCharacter()) HandBack();
        },
        kHandBackDelay);
}

void Slap::ReEnable() {
    col->SetEnabled(true);
}

}  // namespace Varkel::Kolvark
