/*
 * Runs a station whose scene is a chain of timed callbacks. TakeOver shows the extra hands and
 * starts the pull; when its time is up, Catched steadies the figure, and StartFatality follows
 * after a pause. From then on UpdateModes turns taps into finger presses and falling objects, and
 * FellOn takes their landings back in. The hit count decides the end: SetHitCount leads through
 * KillCharacter to StopFatality, whose last callback marks the station complete. Both modules
 * reach the station through a pointer, so their Init must run before they are used.
 */
#include "machines/dislike.h"

#include <cmath>

#include "characters/character/facial_features.h"
#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "core/effects/particle_effect.h"
#include "fatalities/modules/pull.h"
#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "machines/dislike_phone.h"
#include "machines/falling_dislike.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Dislike::CatchModule, draggerPosition, catchDuration, charDragSpeed, adjustmentTime);
VARKEL_FIELDS(Dislike::FallingDislikeModule, dislikeRes, spawnPoint, scaleMultiplyRange, speedMultiplyRange,
              spawnRangeAtOneTime, yOffset);
VARKEL_FIELDS(Dislike, catchModule, fallingModule, requiredHitNumber, phoneModelRes, handPhonePoint,
              handPhoneScaleMultiply, tapToScreenPoint, holdHandSkinManager, pointHandSkinManager,
              charPhoneScaleMultiply, charPhoneRotOffset, tapDuration, tapMovementSpeed, tapTapEffect, collisionEffect,
              leftEyeTearsEffect, rightEyeTearsEffect);

namespace {

/// The hand's grip that holds the phone up.
constexpr size_t kPhoneGrip = 2;
/// Seconds that the tears run after the phone is knocked away.
constexpr float kCryingSeconds = 2;
/// Where in the selfie clip the shutter clicks and the figure changes pose, as shares of a cycle.
constexpr float kPhotoMoments[] = {0.142f, 0.6f, 0.7f};
constexpr float kPoseMoments[] = {0.365f, 0.904f};
/// The tears run out of the eyes sideways.
const Vector3 kLeftTearsTurn{0, 270, 0};
const Vector3 kRightTearsTurn{0, 90, 0};

// True when a moment lies after previous and no later than now. A step from 0.58 to 0.62 meets
// 0.6, and the next step, starting at 0.62, does not meet it again. When the clip wraps, say from
// 0.95 to 0.05, no moment can satisfy both tests, so the jump back replays nothing.
bool Crossed(float previous, float now, std::span<const float> moments) {
    return std::ranges::any_of(moments, [&](float moment) { return previous < moment && now >= moment; });
}

}  // namespace

// Both extra hands stay hidden until ShowExtraHands turns them on in the take-over.
void Dislike::OnCreate() {
    for (const Ref<SecondHandSkinManager>& hand : {holdHandSkinManager, pointHandSkinManager}) {
        if (hand) hand->GetSceneObject().SetActive(false);
    }
}

// In Idle, UpdateModes returns at once, so taps have no effect before StartFatality.
void Dislike::Init(const BaseComponent::InitArgs&) {
    _state = State::Idle;
}

void Dislike::SetHitCount(int count) {
    _hitCount = count;
    // Tests for equality, so the ending is asked for as the count arrives at the limit and not
    // again as it goes past. With a limit of 3, the third landing ends the scene and a fourth is
    // merely counted.
    if (_hitCount == requiredHitNumber) KillCharacter();
}

DislikePhone* Dislike::CharacterPhone() const {
    // Null before StartFatality has made the phone, and again once ReleasePhone has let it go.
    return _charPhone ? _charPhone->GetComponent<DislikePhone>() : nullptr;
}

Rigidbody& Dislike::CharPhoneHandBody() const {
    return Victim().bodyReferences.LeftHand();
}

// Falls back to the middle of the head when the figure has no FacialFeatures or its eye is not
// set, so the tears still have a place to start.
Vector3 Dislike::LeftEyePos() const {
    const auto* face = Victim().GetComponent<FacialFeatures>();
    return face && face->leftEye ? face->leftEye->Position() : Victim().bodyReferences.Head().Position();
}

Vector3 Dislike::RightEyePos() const {
    const auto* face = Victim().GetComponent<FacialFeatures>();
    return face && face->rightEye ? face->rightEye->Position() : Victim().bodyReferences.Head().Position();
}

// The take-over: the helper has the level and the hand is hidden already.

void Dislike::TakeOver() {
    ShowExtraHands();
    _handPhone = &Instantiate(*phoneModelRes, Placement{&GetTransform(), handPhonePoint->GetPose()}).GetTransform();
    // Multiplies the model's own scale instead of replacing it: a model at 0.5 with a factor of 2
    // ends up at 1.
    _handPhone->SetLocalScale(_handPhone->LocalScale() * handPhoneScaleMultiply);
    catchModule.Init(*this);
    catchModule.Catch();
    _state = State::Catching;
}

void Dislike::ShowExtraHands() {
    HandCharacter& hand = Hand();
    const std::vector<AnimatorId>& grips = hand.animationModule.holdAnims;
    holdHandSkinManager->GetSceneObject().SetActive(true);
    holdHandSkinManager->Init(hand);
    // Grip 2 exists only if the hand has at least three. With fewer, no grip animation is set
    // here.
    if (grips.size() > kPhoneGrip) holdHandSkinManager->SetAnimation(grips[kPhoneGrip]);
    pointHandSkinManager->GetSceneObject().SetActive(true);
    pointHandSkinManager->Init(hand);
    pointHandSkinManager->SetAnimation(hand.animationModule.pointAnim);
    // The resting place that TapToScreen brings the finger back to, so it has to be read before
    // the first press moves the hand.
    _pointHandStartPos = pointHandSkinManager->GetTransform().Position();
}

void Dislike::CatchModule::Catch() {
    HoldableCharacter& character = _fatality->Victim();
    // A stun with no practical end, which Catched lifts again. It keeps the figure limp while it
    // is dragged.
    character.ragdoll->ApplyStun(kFloatMax);
    character.SetDragMode(1);
    // The pull ends by the clock and not by distance: Catched runs after catchDuration even if the
    // hip has not reached the spot.
    _fatality->Steps().DoRoutine([this](float) { MoveRigidbodyToTarget(Hip(), draggerPosition->Position()); },
                                 catchDuration, [this](bool) { Catched(); });
}

void Dislike::CatchModule::MoveRigidbodyToTarget(Rigidbody& body, Vector3 target) const {
    PullAtSpeed(body, target, charDragSpeed);
}

Rigidbody& Dislike::CatchModule::Hip() const {
    return _fatality->Victim().bodyReferences.Hip();
}

void Dislike::CatchModule::Catched() {
    HoldableCharacter& character = _fatality->Victim();
    character.ragdoll->RemoveStun();
    character.SwitchMode(HoldableCharacter::Mode::Busy);
    // Faces the camera as seen from the dragger's spot, not from where the figure happens to be.
    character.ragdoll->SetCharacterDirection(_fatality->Helper().CameraTarget().Position() -
                                             draggerPosition->Position());
    _fatality->Steps().DoAction(
        [this](bool) {
            // Takes away the speed left over from the pull, so the figure does not enter its pose
            // still sliding.
            Hip().SetVelocity(kZero);
            _fatality->StartFatality();
        },
        adjustmentTime);
    // Heard at once, while the action above is still waiting out adjustmentTime.
    _fatality->Aux(kAdamdusme).Play();
}

// The poses and the taps.

void Dislike::StartFatality() {
    _state = State::Fatality;
    if (tapTapEffect) tapTapEffect->Play();
    fallingModule.Init(*this);
    PutPhoneToCharHand();
    PlayTakePhotoAnim();
    // These two are given no duration. Their handles are kept so that FellOn can stop them at a
    // landing.
    _photoTakeSoundRoutine = Frames().DoRoutine([this](float) { PlayPhotoTakeSound(); });
    _poseChangeSoundRoutine = Frames().DoRoutine([this](float) { PlayPoseChangeSound(); });
}

void Dislike::PutPhoneToCharHand() {
    auto& phone = Instantiate(*phoneModelRes, Placement{&GetTransform(), Pose{CharPhoneHandBody().Position()}});
    _charPhone = &phone.GetTransform();
    // The figure's phone comes from the same model as the player's, but with its screen off.
    phone.OpenCanvas(false);
    _charPhone->SetLocalScale(_charPhone->LocalScale() * charPhoneScaleMultiply);
}

void Dislike::PlayTakePhotoAnim() {
    HoldableCharacter& character = Victim();
    // The ragdoll must let go of the body for the clip to pose it. FellOn turns it back on when
    // something lands.
    character.ragdoll->SetEnabled(false);
    character.animationModule.PlayAnim(character, character.animationModule.socialDislike, /*disableCharacter=*/true);
    character.PlayFace(character.faceAnimationModule.socialDislike);
}

void Dislike::UpdateModes() {
    if (_state != State::Fatality) return;
    // A tap that comes while the finger is still busy with the last one neither presses the screen
    // nor drops a burst.
    if (Tapped() && !_isTapping) {
        TapToScreen();
        fallingModule.SpawnDislike();
    }
    // Goes on until the phone is knocked away. After that the reference is null and the call
    // returns without moving anything.
    PhoneTrackRigidbody(_charPhone.Get(), CharPhoneHandBody(), charPhoneRotOffset);
    if (leftEyeTearsEffect && rightEyeTearsEffect) {
        leftEyeTearsEffect->GetTransform().SetPosition(LeftEyePos());
        rightEyeTearsEffect->GetTransform().SetPosition(RightEyePos());
    }
}

float Dislike::PoseTime() const {
    const float time = Victim().GetAnimator().CurrentState(0).normalizedTime;
    // The whole part counts finished loops and is cut off: 3.6 becomes 0.6.
    return time - std::floor(time);
}

void Dislike::PlayPhotoTakeSound() {
    _thisPhotoTime = PoseTime();
    if (Crossed(_prevPhotoTime, _thisPhotoTime, kPhotoMoments)) Aux(kFotomakine).Play();
    _prevPhotoTime = _thisPhotoTime;
}

void Dislike::PlayPoseChangeSound() {
    _thisPoseTime = PoseTime();
    if (Crossed(_prevPoseTime, _thisPoseTime, kPoseMoments)) Aux(kAdampoz).Play();
    _prevPoseTime = _thisPoseTime;
}

void Dislike::PhoneTrackRigidbody(Transform* model, const Rigidbody& body, Vector3 rotationOffset) const {
    if (!model) return;
    model->SetPosition(body.GetTransform().Position());
    // The offset is applied on the right, so it turns the phone about the hand's own axes and
    // holds however the hand is turned.
    model->SetRotation(body.Rotation() * Euler(rotationOffset));
}

void Dislike::TapToScreen() {
    _isTapping = true;
    Steps().DoRoutine(
        [this](float progress) {
            Transform& finger = pointHandSkinManager->GetTransform();
            // The first half of the press goes to the screen and the second half back. Reach is
            // limited by speed: at 5 units per second and a duration of 0.4, each half covers at
            // most 1 unit.
            const Vector3 target = progress < 0.5f ? tapToScreenPoint->Position() : _pointHandStartPos;
            finger.SetPosition(MoveTowards(finger.Position(), target, tapMovementSpeed * Time::PhysicsDelta()));
        },
        tapDuration, [this](bool) { _isTapping = false; });
}

void Dislike::FallingDislikeModule::SpawnDislike() {
    // Looked at once per burst and counts objects dropped, not landed. With 3 hits required, a
    // burst still falls at a count of 3 and none from 4 on, and a burst may carry the total well
    // past that.
    if (_fatality->_spawnDislikeCount > _fatality->requiredHitNumber) return;
    const float count = Random().Range(spawnRangeAtOneTime.x, spawnRangeAtOneTime.y);
    // The drawn count is a fraction and in effect rounds up: 2.4 lets 0, 1 and 2 through and gives
    // three objects. Zero or less gives none.
    for (int i = 0; static_cast<float>(i) < count; ++i) SpawnDislike(*spawnPoint, i);
}

void Dislike::FallingDislikeModule::SpawnDislike(const Transform& point, int index) {
    const Vector2 spread = Random().InsideUnitCircle();
    // The circle's y becomes z, so the spread is level, while the index stacks the burst upward:
    // with a yOffset of 0.5 the third object starts 1 unit above the point.
    const Vector3 position = point.Position() + Vector3{spread.x, yOffset * static_cast<float>(index), spread.y};
    FallingDislike& dislike = Instantiate(*dislikeRes, Placement{&_fatality->GetTransform(), Pose{position}});
    Transform& transform = dislike.GetTransform();
    transform.SetRotation(point.Rotation());
    transform.SetLocalScale(transform.LocalScale() * Random().Range(scaleMultiplyRange.x, scaleMultiplyRange.y));
    dislike.Init(*_fatality, Random().Range(speedMultiplyRange.x, speedMultiplyRange.y));
    ++_fatality->_spawnDislikeCount;
}

// The hits.

void Dislike::FellOn(Vector3 contactPoint) {
    HoldableCharacter& character = Victim();
    character.ragdoll->SetEnabled(true);
    character.ragdoll->ApplyStun(kFloatMax);
    // The landing that reaches the limit starts the ending inside this call, and the rest of this
    // method still runs after it.
    SetHitCount(_hitCount + 1);
    if (collisionEffect) {
        if (contactPoint.y < character.ragdoll->height) {
            collisionEffect->GetTransform().SetPosition(contactPoint);
            collisionEffect->Play();
        }
        Aux(kWoods).Play();
    }
    // True for the first landing alone, because ReleasePhone clears the reference. Later ones do
    // not restart the crying.
    if (_charPhone) {
        ReleasePhone();
        character.PlayFace(character.faceAnimationModule.cry2);
        StartCryingEffect();
        Steps().DoAction([this](bool) { StopCryingEffect(); }, kCryingSeconds);
    }
    _photoTakeSoundRoutine.Stop();
    _poseChangeSoundRoutine.Stop();
}

void Dislike::ReleasePhone() {
    if (auto* body = _charPhone->GetComponent<Rigidbody>()) {
        body->SetUseGravity(true);
        body->SetKinematic(false);
    }
    // Cleared last, since the lines above still need it. This is what stops UpdateModes from
    // pinning the phone to the hand, so that it can fall.
    _charPhone = nullptr;
}

void Dislike::StartCryingEffect() const {
    if (!leftEyeTearsEffect || !rightEyeTearsEffect) return;
    leftEyeTearsEffect->GetTransform().SetPosition(LeftEyePos());
    leftEyeTearsEffect->GetTransform().SetLocalRotation(Euler(kLeftTearsTurn));
    leftEyeTearsEffect->Play();
    rightEyeTearsEffect->GetTransform().SetPosition(RightEyePos());
    rightEyeTearsEffect->GetTransform().SetLocalRotation(Euler(kRightTearsTurn));
    rightEyeTearsEffect->Play();
}

void Dislike::StopCryingEffect() const {
    if (!leftEyeTearsEffect || !rightEyeTearsEffect) return;
    leftEyeTearsEffect->Stop();
    rightEyeTearsEffect->Stop();
}

// Puts the figure into its idle clip and leaves the timing of the end to StopFatality.
void Dislike::KillCharacter() {
    HoldableCharacter& character = Victim();
    if (character.IsDead()) return;
    character.animationModule.PlayAnim(character, character.animationModule.idleAnim, /*disableCharacter=*/true);
    StopFatality();
}

void Dislike::StopFatality() {
    if (tapTapEffect) tapTapEffect->Stop();
    // The end sequence lends only its length: its camera cuts are not played.
    Finish(fatalityEndSequence.time, {.then = [this] {
               if (_handPhone) _handPhone->GetSceneObject().Destroy();
               // Until this callback runs the state is still Fatality. From here on IsSpent is
               // true.
               _state = State::Complete;
               holdHandSkinManager->GetSceneObject().SetActive(false);
               pointHandSkinManager->GetSceneObject().SetActive(false);
           }});
}

}  // namespace Varkel::Kolvark
