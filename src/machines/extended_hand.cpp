/*
 * Runs a station whose two stretching arms seize a character, tear it and draw back. Entering the
 * trigger lists victims and, once the hand is in, takes the camera; a tap then sends the arms at
 * the closest one. FUpdate drives it all: it steps the attack through reaching, tearing, killing
 * and returning, and afterwards rebuilds both arms. The attack's steps share one start time, which
 * is set anew at each change of state. ResetState closes the round, going back to waiting for a
 * tap or, with nobody left, giving up the camera.
 */
#include "machines/extended_hand.h"

#include <limits>

#include "characters/body/character_cutter.h"
#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "core/geometry/line_3d.h"
#include "hand/hand_character.h"
#include "machines/vertical_split.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/muscle.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ExtendedHand::ArmModule, line3d, Hand, targetBone, stretchAmount, idleBoneOffset, attackBoneOffset,
              idleHandRotation, attackHandRotation);
VARKEL_FIELDS(ExtendedHand::AttackModule, animators, holdLimbAnim, holdHead, idleAnim, arrivalTime, tearTime,
              tearAmount, attackType, leftHandTarget, rightHandTarget);
VARKEL_FIELDS(ExtendedHand, attackModule, rightArmModule, leftArmModule, handLayer, holdableLayer, tearEffect);

namespace {

/// How long the camera takes to turn toward the victim and back.
constexpr float kCameraTurnSeconds = 0.5f;

// Callers start from the current position at each step with a growing t, so the motion gathers
// pace: at 0.1 a tenth of the remaining way is covered, at 0.5 half of it. The clamp keeps a late
// step from overshooting.
Vector3 MoveTowardByFraction(Vector3 from, Vector3 to, float t) {
    return Lerp(from, to, Clamp01(t));
}

}  // namespace

// The station.

void ExtendedHand::Init(const BaseComponent::InitArgs&) {
    _state = State::WaitingToStart;
    // Records where the hands rest and where the camera looks, so it has to run before anything
    // moves them.
    attackModule.Init(*this);
    leftArmModule.Init();
    rightArmModule.Init();
}

void ExtendedHand::OnTriggerEnter(Collider& other) {
    // The trigger meets only characters, so the hand is known to be in by the figure it carries.
    Station::OnTriggerEnter(other);
    const bool handIn = other.GetSceneObject().GetLayer() == handLayer || Detector().FindCarried() != nullptr;
    if (HoldableCharacter* character = HoldableCharacter::TryGetCharacter(other.AttachedBody())) {
        const bool listed =
            std::ranges::find(_characters, character, &Ref<HoldableCharacter>::Get) != _characters.end();
        // A figure can enter with several colliders, and the search keeps it from being listed
        // more than once. The dead, and figures on holdableLayer, are passed over.
        if (!listed && !character->IsDead() && character->GetSceneObject().GetLayer() != holdableLayer) {
            _characters.emplace_back(character);
        }
    }
    // The camera is taken only once there is somebody to attack: with nobody listed the hand could never bring one.
    if (_state == State::WaitingToStart && handIn && !_characters.empty()) {
        Helper().SetActive(*this, true, false);
        // Forgets any earlier press, so a finger already down when the station takes over counts
        // as the first tap.
        _lastInput = false;
        _state = State::WaitingToInput;
    }
}

void ExtendedHand::OnTriggerExit(Collider& other) {
    // Only the record of who is inside now; a collected character stays collected.
    Station::OnTriggerExit(other);
}

// True on the change from up to down as seen between two readings. FUpdate and MoveToCharacter
// share _lastInput, so the tap that starts the attack cannot also start the tear: the finger must
// be seen lifted first. Nothing is read while the hands are on their way, so a press made then and
// held on arrival does not count either.
bool ExtendedHand::GetInput() {
    const bool pressed = Pressed();
    const bool tapped = pressed && !_lastInput;
    _lastInput = pressed;
    return tapped;
}

HoldableCharacter* ExtendedHand::GetClosestCharacter() {
    float best = std::numeric_limits<float>::max();
    HoldableCharacter* closest = nullptr;
    for (const Ref<HoldableCharacter>& character : _characters) {
        if (!character) continue;  // Destroyed while listed.
        const float distance = Distance(character->CurrentPosition().position, GetTransform().Position());
        // Strictly less, so of two at the same distance the one listed first is taken.
        if (distance < best) {
            best = distance;
            closest = character.Get();
        }
    }
    // Makes the choice the station's current character, which is how ResetState later knows whom
    // to strike off.
    if (closest) SetCharacter(*closest);
    return Character();
}

void ExtendedHand::ResetState() {
    _state = State::WaitingToInput;
    HoldableCharacter* done = Character();
    // Drops the one just attacked together with any that were destroyed in the meantime, so an
    // empty list really means nobody is left.
    std::erase_if(_characters, [done](const Ref<HoldableCharacter>& c) { return !c || c.Get() == done; });
    if (!_characters.empty()) return;
    // The end of the station's work: FUpdate starts no attack in this state, and OnTriggerEnter
    // takes the camera only from WaitingToStart.
    _state = State::Ignored;
    Helper().SetActive(*this, false, false);
}

void ExtendedHand::FUpdate() {
    if (_state == State::Attacking) {
        attackModule.Step();
    } else if (_state == State::WaitingToInput && GetInput() && !_characters.empty()) {
        if (HoldableCharacter* closest = GetClosestCharacter()) {
            _state = State::Attacking;
            attackModule.Attack(*closest);
        }
    }
    // Done after the attack has moved the hands, so the arms are drawn from this step's positions,
    // and done in every state so that they also follow at rest.
    leftArmModule.Rebuild();
    rightArmModule.Rebuild();
}

// The arms.

void ExtendedHand::ArmModule::Init() {
    // The root of the arm is remembered in world space. Rebuild turns it back into local space
    // each time, so the root stays put even if the line's own transform moves.
    worldPos = line3d->GetTransform().TransformPoint(line3d->path.Points().array[0].position);
    _isInitiliazed = true;
}

void ExtendedHand::ArmModule::Rebuild() {
    if (!_isInitiliazed) return;
    const Transform& space = line3d->GetTransform();
    // The path needs at least three points: 0 is the root, 1 the bend and 2 the end at the hand.
    auto& points = line3d->path.Points().array;
    points[2].position =
        space.InverseTransformPoint(targetBone->Position()) + (_isAttacking ? attackBoneOffset : idleBoneOffset);
    Hand->GetTransform().SetLocalEulerAngles(_isAttacking ? attackHandRotation : idleHandRotation);
    points[0].position = space.InverseTransformPoint(worldPos);
    Vector3 middle = (points[0].position + points[2].position) * 0.5f;
    // Bends the arm in proportion to how far forward its middle lies: with a stretchAmount of 0.1
    // and a middle at z 4, the bend sits 0.4 lower. A negative z raises it instead.
    middle.y -= stretchAmount * middle.z;
    points[1].position = middle;
    // Comes after all three points are in place, since the curve between them is worked out from
    // their positions.
    line3d->path.UpdateControlsForAuto();
    line3d->SetDirty();
    line3d->ReconstructImmediate();
}

// The attack.

void ExtendedHand::AttackModule::Init(ExtendedHand& station) {
    _extendedHand = &station;
    // The view that KillCharacter turns the camera back to.
    _cameraForward = station.Helper().CameraTarget().Forward();
    _leftHandStartPos = station.leftArmModule.Hand->GetTransform().Position();
    _rightHandStartPos = station.rightArmModule.Hand->GetTransform().Position();
}

// Share of the duration gone since the state began. It is not clamped: 0.5 seconds of 2 give 0.25,
// and 3 seconds give 1.5.
float ExtendedHand::AttackModule::Elapsed(float duration) const {
    return (Time::PhysicsNow() - _stateStartTime) / duration;
}

// Asks for the direction anew on each call of the routine, so the view can follow a moving victim.
// The camera is held by reference and has to outlive the turn.
void ExtendedHand::AttackModule::TurnCamera(std::function<Vector3()> toward) const {
    Transform& camera = _extendedHand->Helper().CameraTarget();
    _extendedHand->Frames().DoRoutine(
        [&camera, toward = std::move(toward)](float progress) {
            const Vector3 forward = Lerp(camera.Forward(), toward(), Clamp01(progress));
            // Two opposite directions of equal length cancel out halfway, and a zero vector gives
            // nothing to face, so that frame leaves the camera as it is.
            if (SqrLength(forward) > 0) camera.SetForward(forward);
        },
        kCameraTurnSeconds);
}

void ExtendedHand::AttackModule::Attack(HoldableCharacter& character) {
    // Target first, then the limb list, then the two lookups: GetLimb returns an empty entry
    // without a target and searches the list that AddLimbReferences fills.
    _target = &character;
    AddLimbReferences(character);
    // Lets TearLimb do its one-time part again for the new victim.
    _cutted = false;
    _leftTarget = GetLimb(leftHandTarget);
    _rightTarget = GetLimb(rightHandTarget);
    animators[0]->Play(_leftTarget.animation);
    animators[1]->Play(_rightTarget.animation);
    _stateStartTime = Time::PhysicsNow();
    _state = AttackState::MoveToCharacter;
    _extendedHand->leftArmModule.SetIsAttacking(true);
    _extendedHand->rightArmModule.SetIsAttacking(true);
    ExtendedHand& station = *_extendedHand;
    station.Sounds(kReachSound).Play();
    // Aimed from the camera at the body itself. Along the line from the station's foot the view looks level, and away
    // from the station when the victim stands between it and the camera, at nothing but sky; and a character's own
    // position stays where it was picked up while it is carried.
    Ref<HoldableCharacter> target = &character;
    const Transform& camera = station.Helper().CameraTarget();
    const auto toVictim = [&camera](const HoldableCharacter& victim) {
        return victim.bodyReferences.Hip().Position() - camera.Position();
    };
    // Keeps the latest direction inside the closure, so that if the victim is destroyed during the
    // turn the camera finishes toward where it last was.
    Vector3 last = toVictim(character);
    TurnCamera([toVictim, target, last]() mutable {
        if (target) last = toVictim(*target);
        return last;
    });
}

void ExtendedHand::AttackModule::AddLimbReferences(HoldableCharacter& character) {
    limbReferences.clear();
    const CharacterBodyReferences& body = character.bodyReferences;
    Rigidbody& head = body.Head();
    Holdable::HoldPiece piece;
    // The head is listed only if it has a grip that belongs to this character. Otherwise a hand
    // meant for the head gets an empty entry and stays where it is.
    if (HoldableCharacter::TryGetPiece(&head, &piece) == &character) {
        const Vector3 grip = piece.holdPose.position;
        const Transform& t = head.GetTransform();
        // Despite its name, tearDirection holds a world position: the grip moved by tearAmount
        // along the head's up axis. It is fixed here, as the attack starts, and does not follow
        // the body.
        limbReferences.push_back({&head, holdHead, grip, t.TransformPoint(grip) + t.Up() * tearAmount});
    }
    for (Rigidbody* limb : {&body.RightArm(), &body.Leftarm(), &body.RightLeg(), &body.LeftLeg()}) {
        const Transform& t = limb->GetTransform();
        // Arms and legs are gripped at the body's own origin and pulled along its right axis.
        limbReferences.push_back({limb, holdLimbAnim, kZero, limb->Position() + t.Right() * tearAmount});
    }
}

ExtendedHand::LimbRef ExtendedHand::AttackModule::GetLimb(BodyPart part) const {
    if (!_target) return {};
    const CharacterBodyReferences& body = _target->bodyReferences;
    Rigidbody* wanted = nullptr;
    switch (part) {
        case BodyPart::leftLeg: wanted = &body.LeftLeg(); break;
        case BodyPart::RightLeg: wanted = &body.RightLeg(); break;
        case BodyPart::LeftArm: wanted = &body.Leftarm(); break;
        case BodyPart::RightArm: wanted = &body.RightArm(); break;
        case BodyPart::Head: wanted = &body.Head(); break;
        default: return {};
    }
    for (const LimbRef& limb : limbReferences) {
        if (limb.body.Get() == wanted) return limb;
    }
    // An entry without a body, which the reaching, tearing and pulling code skips.
    return {};
}

ExtendedHand::LimbRef ExtendedHand::AttackModule::GetRandomLimb(const LimbRef& avoid) const {
    // With no other body to choose, drawing on would never end.
    const bool anyOther = std::ranges::any_of(limbReferences, [&](const LimbRef& l) { return l.body != avoid.body; });
    if (!anyOther) return {};
    while (true) {
        const LimbRef& limb = limbReferences[Random().Range(0, static_cast<int>(limbReferences.size()))];
        if (limb.body != avoid.body) return limb;
    }
}

void ExtendedHand::AttackModule::Step() {
    switch (_state) {
        // Waiting is the way back: the hands are still moving home in this state.
        case AttackState::Waiting: return MoveToDefault();
        case AttackState::MoveToCharacter: return MoveToCharacter();
        case AttackState::TearLimb: return TearLimb();
        case AttackState::KillCharacter: return KillCharacter();
    }
}

void ExtendedHand::AttackModule::MoveToCharacter() {
    const float t = Elapsed(arrivalTime);
    // From here on the hands stand still and the station waits for a second tap, however long that
    // takes.
    if (t > 0.99f) {
        if (_extendedHand->GetInput()) {
            _state = AttackState::TearLimb;
            _stateStartTime = Time::PhysicsNow();
        }
        return;
    }
    auto reach = [t](SceneObject& hand, const LimbRef& limb) {
        if (!limb.body) return;
        Transform& transform = hand.GetTransform();
        // Worked out anew at each step, so the hand keeps after a body that moves.
        const Vector3 grip = limb.body->GetTransform().TransformPoint(limb.holdPose);
        transform.SetPosition(MoveTowardByFraction(transform.Position(), grip, t));
    };
    reach(*_extendedHand->leftArmModule.Hand, _leftTarget);
    reach(*_extendedHand->rightArmModule.Hand, _rightTarget);
}

void ExtendedHand::AttackModule::TearLimb() {
    if (!_cutted) {
        _cutted = true;
        // Shown before the body is taken apart, because the effect is placed by the victim's hip
        // or by the hands as they are now.
        ShowTheTear();
        if (attackType == AttackType::Cut) {
            if (_target) Cut(*_target);
        } else if (_target) {
            for (const LimbRef* limb : {&_leftTarget, &_rightTarget}) {
                if (!limb->body) continue;
                // The head comes off at its own muscle. An arm or leg is severed one body higher,
                // at its parent, so that the parent comes away with it; if the parent has no
                // Rigidbody, nothing is severed.
                if (limb->body.Get() == &_target->bodyReferences.Head()) {
                    BreakOffLimb(*limb->body);
                } else if (const Transform* parent = limb->body->GetTransform().Parent()) {
                    if (auto* upper = parent->GetSceneObject().GetComponent<Rigidbody>()) BreakOffLimb(*upper);
                }
            }
        }
    }
    const float t = Elapsed(tearTime);
    if (t > 0.99f) {
        _state = AttackState::KillCharacter;
        _stateStartTime = Time::PhysicsNow();
        // Gives the arms back their idle offset and rotation at the next Rebuild, which FUpdate
        // runs in this same step.
        _extendedHand->leftArmModule.SetIsAttacking(false);
        _extendedHand->rightArmModule.SetIsAttacking(false);
        return;
    }
    auto pull = [t](SceneObject& hand, const LimbRef& limb) {
        if (!limb.body) return;
        Transform& transform = hand.GetTransform();
        const Vector3 position = MoveTowardByFraction(transform.Position(), limb.tearDirection, t);
        transform.SetPosition(position);
        // The body is placed from the hand's new position. For arms and legs the grip is zero, so
        // the body goes exactly where the hand is.
        limb.body->MovePosition(position - limb.holdPose);
    };
    pull(*_extendedHand->leftArmModule.Hand, _leftTarget);
    pull(*_extendedHand->rightArmModule.Hand, _rightTarget);
}

void ExtendedHand::AttackModule::ShowTheTear() const {
    ExtendedHand& station = *_extendedHand;
    station.Sounds(kTearSound).Play();
    if (!station.tearEffect || !_target) return;
    const Vector3 between = (station.leftArmModule.Hand->GetTransform().Position() +
                             station.rightArmModule.Hand->GetTransform().Position()) *
                            0.5f;
    station.tearEffect->GetTransform().SetPosition(
        attackType == AttackType::Cut ? _target->bodyReferences.Hip().Position() : between);
    station.tearEffect->Play();
}

void ExtendedHand::AttackModule::BreakOffLimb(Rigidbody& body) const {
    Puppet& puppet = *_target->ragdoll->puppet;
    // A body that has no muscle in the puppet is left alone.
    if (const Muscle* muscle = puppet.FindMuscle(body)) puppet.Sever(muscle->Index());
}

void ExtendedHand::AttackModule::Cut(HoldableCharacter& character) const {
    // The split is oriented by the station's right axis, whichever way the victim is turned.
    SplitDownTheMiddle(character, _extendedHand->GetTransform().Right(), 500.0f, this);
}

// Lasts a single step: it ends the victim and sets the return going. The victim may have been
// destroyed during the tear, and the arms must go home even then.
void ExtendedHand::AttackModule::KillCharacter() {
    if (_target) {
        _target->Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/false);
        // A hand left gripping the remains could never pick up anybody else.
        HandCharacter* hand = _extendedHand->HasHand() ? &_extendedHand->Hand() : nullptr;
        // Lets go only if the hand holds this very victim. Anything else it carries stays in its
        // grip.
        if (hand && hand->joint.Holded() == static_cast<Holdable*>(_target.Get())) hand->ReleaseObject();
    }
    _state = AttackState::Waiting;
    _stateStartTime = Time::PhysicsNow();
    _extendedHand->Sounds(kDrawBackSound).Play();
    animators[0]->Play(idleAnim);
    animators[1]->Play(idleAnim);
    const Vector3 forward = _cameraForward;
    TurnCamera([forward] { return forward; });
}

void ExtendedHand::AttackModule::MoveToDefault() {
    const float t = Elapsed(arrivalTime);
    // The way back takes arrivalTime, as the reach did. Only when it is over may the next attack
    // begin, so the hands are home before they set out again.
    if (t >= 1) return _extendedHand->ResetState();
    auto back = [t](SceneObject& hand, Vector3 start) {
        Transform& transform = hand.GetTransform();
        transform.SetPosition(MoveTowardByFraction(transform.Position(), start, t));
    };
    back(*_extendedHand->leftArmModule.Hand, _leftHandStartPos);
    back(*_extendedHand->rightArmModule.Hand, _rightHandStartPos);
}

}  // namespace Varkel::Kolvark
