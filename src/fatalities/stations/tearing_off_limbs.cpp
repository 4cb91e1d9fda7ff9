/*
 * Tears four limbs off a character pinned by the head, one at a time. Init puts a detector on each
 * limb and schedules the first target; Target picks out the three joints around a limb, and Tear,
 * run after HoldHead in each step, pulls at them while the player presses. A pull held long enough
 * reaches BreakOff, which severs the limb, hides the hand and schedules the next target.
 * _hasJoints is the switch between the two phases: while it is false, Tear does nothing.
 * FinishCondition is constantly false, so the end comes from BreakOff at the fourth limb.
 */
#include "fatalities/stations/tearing_off_limbs.h"

#include "characters/character/facial_features.h"
#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/particle_effect.h"
#include "fatalities/modules/pull.h"
#include "hand/hand_character.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(TearingOffLimbs::TearingModule::JointProperties, jointBreakTime, parentTearLimit, tearLimit, baseLimit);
VARKEL_FIELDS(TearingOffLimbs::TearingModule, headPose, rightHandTearPos, leftHandTearPos, rightLegTearPos,
              leftLegTearPos, indicatorEffect, cuttingEffect, holdEffect, handCharacterBaseTransform, vibration,
              springJointProperties, tearVelocityFactor, handTearVelocityFactor, timeToPlaceCharacter, dragger,
              leftEyeTears, rightEyeTears);
VARKEL_FIELDS(TearingOffLimbs::HandDetector);
VARKEL_FIELDS(TearingOffLimbs, tearingModule);

namespace {

/// The hand is this much smaller while it pulls, so that it does not hide the limb.
constexpr float kHandShrink = 1.5f;
// Must equal the number of AddDetector calls in Init: with fewer limbs than this the count would
// never be met and FinishFatality never called.
constexpr int kLimbs = 4;
/// Seconds before the first limb is targeted, and that the hand is away after each tear.
constexpr float kFirstTargetDelay = 0.5f;
constexpr float kHandAwayAfterTear = 0.5f;
/// Seconds from the last tear until the level is given back.
constexpr float kHandBackDelay = 1;
/// The tears run out of the eyes sideways.
const Vector3 kLeftTearsTurn{0, 270, 0};
const Vector3 kRightTearsTurn{0, 90, 0};
// The values index kSoundNames, so both must keep the same order.
enum Sound { kCekme, kBirakma };
constexpr std::string_view kSoundNames[] = {"pull", "letGo"};

// The parts may slide apart by up to `limit` when `linear` is Limited, but cannot turn against
// each other.
void Loosen(ConfigurableJoint& joint, JointMotion linear, float limit) {
    joint.SetLinearMotion(linear);
    joint.SetAngularMotion(JointMotion::Locked);
    joint.SetLinearLimit(limit);
}

ConfigurableJoint* JointOn(Transform* transform) {
    return transform ? transform->GetComponent<ConfigurableJoint>() : nullptr;
}

}  // namespace

void TearingOffLimbs::HandDetector::OnFrame() {
    if (indicatorEffect && body) indicatorEffect->GetTransform().SetPosition(body->Position());
}

void TearingOffLimbs::StartFatality() {
    TakeFigure(HandAway::Shown);
    Victim().ragdoll->SetEnabled(false);
    tearingModule.Init(*this);
    Transform& hand = Hand().GetTransform();
    // FinishFatality multiplies the scale by the same factor, so the two must stay a pair or the
    // hand keeps a wrong size.
    hand.SetLocalScale(hand.LocalScale() / kHandShrink);
    Hand().GetSceneObject().SetLayer(Hand().holdLayer);
}

void TearingOffLimbs::DuringFatality() {
    tearingModule.HoldHead();
    tearingModule.Tear();
}

void TearingOffLimbs::FinishFatality() {
    // The hand, away a moment after the last tear, is back by then.
    Steps().DoAction([this] { HandBack(); }, kHandBackDelay);
    HandCharacter& hand = Hand();
    hand.GetTransform().SetForward(-hand.GetTransform().Forward());
    hand.GetTransform().SetLocalScale(hand.GetTransform().LocalScale() * kHandShrink);
    // The hand goes back at once; the other call, scheduled above, follows after kHandBackDelay.
    HandBack(GiveBack::TheHand);
    // Needed here because no release follows the last tear: Tear returns early without joints and
    // never reaches its own call that stops the tears.
    tearingModule.SetCrying(false);
    hand.Body().SetFreezeRotation(false);
    Victim().Die();
}

// _currentDetector still points to the old limb after a tear, so _hasJoints has to be asked as
// well.
Rigidbody* TearingOffLimbs::TearingModule::TargetedLimb() const {
    return _hasJoints && _currentDetector ? _currentDetector->body.Get() : nullptr;
}

void TearingOffLimbs::TearingModule::Init(TearingOffLimbs& station) {
    tearingOffLimbs = &station;
    const CharacterBodyReferences& body = station.Victim().bodyReferences;
    body.Head().SetKinematic(true);
    dragger.StartDrag(body.Head());
    _startTime = Time::PhysicsNow();
    _brokenLimbCounter = 0;
    // Keeps Tear idle during the delay before the first target, when the joints are not yet
    // chosen.
    _hasJoints = false;
    handDetectors.clear();

    station.Hand().Body().SetPose(handCharacterBaseTransform->GetPose());
    AddDetector(body.RightArm(), *rightHandTearPos);
    AddDetector(body.Leftarm(), *leftHandTearPos);
    AddDetector(body.RightLeg(), *rightLegTearPos);
    AddDetector(body.LeftLeg(), *leftLegTearPos);
    station.Frames().DoAction([this] { TargetRandomLimb(); }, kFirstTargetDelay);
}

void TearingOffLimbs::TearingModule::AddDetector(Rigidbody& limb, Transform& tearPoint) {
    auto& detector = limb.GetSceneObject().AddComponent<HandDetector>();
    detector.module = this;
    detector.targetPos = tearPoint;
    detector.body = limb;
    handDetectors.emplace_back(&detector);
}

void TearingOffLimbs::TearingModule::HoldHead() const {
    dragger.FixedUpdate(headPose->GetPose(), Time::PhysicsDelta());
}

void TearingOffLimbs::TearingModule::TargetRandomLimb() {
    // Empty after the fourth tear, when the action scheduled by BreakOff still brings the hand
    // back but finds no limb to target.
    if (handDetectors.empty()) return;
    Target(*Random().Pick(handDetectors));
}

void TearingOffLimbs::TearingModule::Target(HandDetector& detector) {
    _currentDetector = detector;
    HandCharacter& hand = tearingOffLimbs->Hand();
    hand.SetInputHandlingDisabled(true);
    hand.GetSceneObject().SetLayer(hand.holdLayer);
    hand.animationModule.PieceHolded(Station::kLimbGrip);
    hand.Body().SetKinematic(false);

    Transform& limb = detector.body->GetTransform();
    // Ordered from the limb's end toward the body: first child, the limb itself, parent. Tear and
    // BreakOff rely on this order. A missing transform or joint gives null, and without all three
    // Tear does not pull.
    joints = {JointOn(limb.ChildCount() > 0 ? &limb.GetChild(0) : nullptr), JointOn(&limb), JointOn(limb.Parent())};
    _hasJoints = std::ranges::all_of(joints, [](const Ref<ConfigurableJoint>& joint) { return bool(joint); });
    if (!_hasJoints) return;
    Loosen(*joints[0], JointMotion::Limited, springJointProperties.parentTearLimit);
    _bodyPartTargetPosition = detector.targetPos;
    // The clock starts with the target, so the time spent waiting between limbs does not count
    // toward the break.
    _startTime = Time::PhysicsNow();

    EnableDetectors(false);
    if (holdEffect) holdEffect->Play();
    HoldableCharacter& character = tearingOffLimbs->Victim();
    character.PlayFace(character.faceAnimationModule.cry2);
}

// Runs one step of the pull or of the rest. With a jointBreakTime of 2, a press held from time 10
// breaks the limb in the first step past 12; let go at 11.5 and pressed again at once, it has to
// last past 13.5.
void TearingOffLimbs::TearingModule::Tear() {
    if (!_hasJoints) return;
    const Vector3 target = _bodyPartTargetPosition->Position();
    if (tearingOffLimbs->Pressed()) {
        // Loosens the lower joint and the limb's own; the root joint, at index 2, is left alone
        // until BreakOff severs there.
        for (int i = 0; i < 2; ++i) Loosen(*joints[i], JointMotion::Limited, springJointProperties.tearLimit);
        for (const Ref<ConfigurableJoint>& joint : joints) {
            Rigidbody& part = *joint->GetComponent<Rigidbody>();
            // The direction is normalized, so each part moves at tearVelocityFactor however far it
            // is from the tear point. The velocity is set anew in each step and does not build up.
            part.SetVelocity(tearVelocityFactor * Normalize(target - part.Position()));
        }
        if (Time::PhysicsNow() - _startTime > springJointProperties.jointBreakTime) {
            BreakOff();
            for (Sound sound : {kCekme, kBirakma}) tearingOffLimbs->Sounds(kSoundNames[sound]).StopAll();
            // Without this the next limb's pull would be silent, as Pulling returns early while
            // its flag is set.
            _cekmePlaying = _birakmaPlaying = false;
            return;
        }
        SetCrying(true);
        Pulling();
    } else {
        for (int i = 0; i < 2; ++i) {
            joints[i]->SetAllMotions(JointMotion::Locked);
            joints[i]->SetLinearLimit(springJointProperties.baseLimit);
        }
        _startTime = Time::PhysicsNow();  // A pull let go of starts over.
        SetCrying(false);
        LettingGo();
    }
    Rigidbody& hand = tearingOffLimbs->Hand().Body();
    // The hand follows the part that carries the lower joint, in place and in rotation, whether
    // the player pulls or not.
    const Rigidbody& grip = *joints[0]->GetComponent<Rigidbody>();
    Pull(hand, grip.Position(), handTearVelocityFactor);
    hand.SetRotation(grip.Rotation());
}

// Called in every step of a pull; the flag lets the sound start once per pull and not once per
// step.
void TearingOffLimbs::TearingModule::Pulling() {
    if (_cekmePlaying) return;
    _cekmePlaying = true;
    _birakmaPlaying = false;
    tearingOffLimbs->Sounds(kSoundNames[kCekme]).Play();
    tearingOffLimbs->Sounds(kSoundNames[kBirakma]).StopAll();
}

void TearingOffLimbs::TearingModule::LettingGo() {
    // Silent until a pull has been heard, so a limb that is targeted but not yet pulled makes no
    // sound of release.
    if (!_cekmePlaying || _birakmaPlaying) return;
    _cekmePlaying = false;
    _birakmaPlaying = true;
    tearingOffLimbs->Sounds(kSoundNames[kCekme]).StopAll();
    tearingOffLimbs->Sounds(kSoundNames[kBirakma]).Play();
}

// Severs the muscle at the root joint, puts the three joints back to rest and prepares the next
// limb. Work that must wait goes through Steps(), and the order below matters to it.
void TearingOffLimbs::TearingModule::BreakOff() {
    TearingOffLimbs& station = *tearingOffLimbs;
    HoldableCharacter& character = station.Victim();
    Puppet& puppet = *character.ragdoll->puppet;
    ConfigurableJoint& root = *joints[2];
    if (const Muscle* muscle = puppet.FindMuscle(root)) puppet.Sever(muscle->Index());
    // Locked again, so that the severed limb holds together and does not stay stretched.
    for (const Ref<ConfigurableJoint>& joint : joints) {
        joint->SetAllMotions(JointMotion::Locked);
        joint->SetLinearLimit(springJointProperties.baseLimit);
    }
    // Ends the pull: from here on Tear returns at once and TargetedLimb is null, until Target
    // finds a full set of joints again.
    _hasJoints = false;

    Ref<Rigidbody> rootBody = root.GetComponent<Rigidbody>();
    station.Steps().DoAction([this, rootBody] {
        HandCharacter& hand = tearingOffLimbs->Hand();
        hand.animationModule.PieceReleased();
        hand.SetInputHandlingDisabled(false);
        hand.GetSceneObject().SetLayer(hand.idleLayer);
        EnableDetectors(true);
        if (rootBody) {
            // Keeps the direction but brings the speed to 1 unit a second, so that the limb does
            // not fly on at the speed of the pull. The Ref is tested first, as the body may be
            // gone by then.
            rootBody->SetVelocity(Normalize(rootBody->Velocity()));
            rootBody->SetDrag(1);
        }
    });
    cuttingEffect.SpawnItem(root.GetTransform().Position());

    // Counted before the comparison: the fourth tear makes it 4 and ends the scene, while the
    // first three just change the face.
    if (++_brokenLimbCounter == kLimbs) {
        station.FinishFatality();
    } else {
        character.PlayFace(character.faceAnimationModule.tearLimb);
    }

    // Must be done before the delayed action below picks again, or the limb just torn off could be
    // chosen a second time.
    std::erase(handDetectors, _currentDetector);
    station.SetHandActive(false);
    station.Steps().DoAction(
        [this] {
            tearingOffLimbs->SetHandActive(true);
            TargetRandomLimb();
        },
        kHandAwayAfterTear);

    if (holdEffect) holdEffect->Stop();
    if (vibration) vibration->Play();
}

// Target switches the remaining detectors off for the length of a pull, and BreakOff switches them
// on again.
void TearingOffLimbs::TearingModule::EnableDetectors(bool enabled) {
    for (const Ref<HandDetector>& detector : handDetectors) {
        if (detector) detector->SetEnabled(enabled);
    }
}

void TearingOffLimbs::TearingModule::SetCrying(bool crying) {
    // Tear calls this in every step, so a call that changes nothing has to leave the effects
    // alone.
    if (crying == _tearEffectsPlaying) return;
    _tearEffectsPlaying = crying;
    if (!crying) {
        for (const Ref<ParticleEffect>& tears : {leftEyeTears, rightEyeTears}) {
            if (tears) tears->Stop();
        }
        return;
    }
    const auto* face = tearingOffLimbs->Victim().GetComponent<FacialFeatures>();
    // Without a face or an eye the tears still play, but where they already are. With both they
    // become children of the eye, and the local pose is set after that, so that it counts from the
    // eye.
    const auto weep = [face](const Ref<ParticleEffect>& tears, const Ref<Transform>& eye, Vector3 turn) {
        if (!tears) return;
        tears->Play();
        if (!face || !eye) return;
        tears->GetTransform().SetParent(eye.Get(), Keep::Local);
        tears->GetTransform().SetLocalPose({kZero, Euler(turn)});
    };
    weep(leftEyeTears, face ? face->leftEye : Ref<Transform>(), kLeftTearsTurn);
    weep(rightEyeTears, face ? face->rightEye : Ref<Transform>(), kRightTearsTurn);
}

}  // namespace Varkel::Kolvark
