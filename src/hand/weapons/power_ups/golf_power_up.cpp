/*
 * Plays the golf scene as a chain of delayed steps: the hand lets the victim go, the victim is
 * placed under the club, and then taps are polled. A tap arms the club's head and starts a swing;
 * the head's collider component reports the first touch, which either buries the victim a step
 * deeper or shoots its head off. The end of the swing opens the way for the next tap and, once
 * enough hits have landed, turns the next swing into the shot. The shot starts the end sequence,
 * which closes through FinishDirect while the severed head may still be flying. Both modules must
 * be initialised before the first swing, because they reach each other through stored pointers.
 */
#include "hand/weapons/power_ups/golf_power_up.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "hand/hand_character.h"
#include "kits/projectiles/projectile_shoot_data.h"
#include "meta/quests/quest_progress.h"
#include "platform/animation/animator.h"
#include "platform/math/random_generator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/ragdoll/muscle.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {
namespace {

/// From the use to the letting go, the letting go to the stroke position, and that to the first tap.
constexpr float kReleaseDelay = 0.3f;
constexpr float kPlaceSeconds = 0.2f;
constexpr float kFirstTapDelay = 0.2f;
/// The share of the way that the club's offset body goes in a second, about.
constexpr float kClubFollow = 8;
constexpr float kRayLength = 100;
/// Radians.
constexpr float kLaunchAngle = kPi / 3;
constexpr float kHideDelay = 0.2f;

}  // namespace

VARKEL_FIELDS(GolfPowerUp, secondHandModule, weapon, animation, weaponCollider, hitModule, onHitEffects,
              onGroundHitEffects, onShootEffects, onHeadDispose);
VARKEL_FIELDS(GolfPowerUp::AnimationModule, animator, buryHit, shootHit, halfShoothit);
VARKEL_FIELDS(GolfPowerUp::HitModule, totalHitCount, headBuryYOffset, hitBurryTime, headRayLayerMask,
              characterInitialRotation, cameraShakeEffect, headDisposeDelay, headShootDistance,
              headProjectileMotionRotation, headProjectileMotionAngularDrag, groundVerticalOffset, weaponBuryOffset,
              weaponShootOffset, weaponPassiveOffset, _weaponOffsetBody);
VARKEL_FIELDS(GolfPowerUp::WeaponCollider);

// Needs EnsureInit on both modules first, as the callback goes through the hit module and the
// routine through its owner.
void GolfPowerUp::AnimationModule::PlayHit(AnimatorId state) {
    animator->Play(state, 0, 0);
    // A zero-length update makes the animator enter the new state now; without it, the length read
    // below could still be that of the state before.
    animator->Update(0);
    _animRoutine.Stop();
    HitModule* module = _hitModule;
    _animRoutine = module->_owner->Steps().DoAction(
        [module](bool completed) {
            if (completed) module->HitAnimFinished();
        },
        animator->CurrentState(0).length);
}

// Tests the sphere where it is now and, failing that, sweeps it along the way it came. It runs
// whether or not the head is armed, and WeaponHitCharacter turns down touches that come while it
// is not.
void GolfPowerUp::WeaponCollider::OnPhysicsStep() {
    const auto* head = GetComponent<SphereCollider>();
    const HoldableCharacter* character = powerUp ? powerUp->Character() : nullptr;
    if (!head || !character) return;
    const Transform& self = GetTransform();
    const Vector3 scale = self.LossyScale();
    // A sphere collider scales by its largest axis: a radius of 0.1 under a scale of (1, 2, 1)
    // becomes 0.2.
    const float radius = head->Radius() * std::max({scale.x, scale.y, scale.z});
    const Vector3 center = self.TransformPoint(head->Center());
    const auto isPiece = [character](const Collider* other) {
        return other && HoldableCharacter::TryGetPiece(other->AttachedBody()) == character;
    };
    bool touching = std::ranges::any_of(Physics::OverlapSphere(center, radius), isPiece);
    // A fast swing can pass through the head between two steps: the way from the last step counts too.
    const Vector3 travel = center - _lastCenter;
    // The first step has no earlier centre to sweep from, and a head that has not moved gives no
    // direction.
    if (!touching && _hasLastCenter && Length(travel) > 0) {
        for (const RaycastHit& hit : Physics::SphereCastAll({_lastCenter, travel}, radius, Length(travel)))
            touching |= isPiece(hit.collider);
    }
    _lastCenter = center;
    _hasLastCenter = true;
    // Only the moment it starts touching counts.
    if (touching && !_touching) powerUp->hitModule.WeaponHitCharacter(center);
    _touching = touching;
}

// StartHitting reads the owner that EnsureInit stores, so it comes last.
void GolfPowerUp::BeginUse() {
    SetArmed(false);
    secondHandModule.Init(Helper().GetTransform(), *weapon);
    animation.EnsureInit(hitModule);
    hitModule.EnsureInit(*this);
    hitModule.StartHitting();
}

void GolfPowerUp::OnDestroy() {
    hitModule.StopRoutines();
    // The swing's callback holds a bare pointer to the hit module, so it must not outlive the
    // power-up.
    animation.StopRoutine();
}

void GolfPowerUp::SetArmed(bool armed) const {
    weaponCollider->SetEnabled(armed);
}

bool GolfPowerUp::IsArmed() const {
    return weaponCollider->Enabled();
}

Transform& GolfPowerUp::WeaponTr() const {
    return weapon->GetTransform();
}

Animator* GolfPowerUp::GetAnimator() {
    return animation.animator.Get();
}

void GolfPowerUp::OnFinish() {
    ShowHint(false);
    // The kill is reported before the end sequence starts, so it does not depend on that sequence
    // reaching its end.
    QuestProgress::ReportImmediately(Player(), {"enemy_killed_with_weapon", 1, ""});
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::KeepHelper,
                             FatalityEndSequence::SlowDown::OnWin, [this] { FinishDirect(); });
}

void GolfPowerUp::FinishDirect() {
    // The input loop, the end sequence and outside callers can all end the power-up; the first
    // call does the work and later ones return here.
    if (std::exchange(_finished, true)) return;
    Helper().SetActive(*this, false);
    // The hand still holds the victim if the end comes before ReleaseCharacter has run.
    if (Hand().joint.Holded()) Hand().ReleaseObject();
    hitModule.StopRoutines();
    if (HasCharacter()) Victim().ragdoll->GetSceneObject().SetActive(false);
    HandBody().SetKinematic(false);
    PutOwnHandsAway();
    Hand().SetHandVisible(true);
    // Destroyed last, because the steps above still use its hand, its helper and its victim.
    GetSceneObject().Destroy();
}

// The hit module.

HoldableCharacter& GolfPowerUp::HitModule::Character() const {
    return _owner->Victim();
}

RagdollCharacter& GolfPowerUp::HitModule::Driver() const {
    return *Character().ragdoll;
}

Rigidbody& GolfPowerUp::HitModule::Head() const {
    return Character().bodyReferences.Head();
}

Vector3 GolfPowerUp::HitModule::CharacterPosition() const {
    return Driver().CharacterPosition();
}

// Lowers the character by the head's height plus the wanted offset: with the head 1.5 above the
// ground and an offset of -0.1, it ends 1.6 lower. _headHighness must be fresh, so call
// UpdateHeadHighness first.
Vector3 GolfPowerUp::HitModule::BuryEndCharacterPos() const {
    return CharacterPosition() + Vector3(0, headBuryYOffset - _headHighness, 0);
}

float GolfPowerUp::HitModule::RayFromBody(Vector3 origin) const {
    const auto hit = Physics::Raycast({origin, kDown}, kRayLength, headRayLayerMask, QueryTriggers::Ignore);
    // Zero also stands for no ground within the ray's length, and callers then treat the origin as
    // lying on the ground.
    return hit ? hit->distance : 0;
}

void GolfPowerUp::HitModule::EnsureInit(GolfPowerUp& owner) {
    _owner = owner;
    owner.SetArmed(false);
    SceneObject& head = owner.weaponCollider->GetSceneObject();
    // Reuses a relay that is already there, so running this again does not make a touch report
    // twice.
    WeaponCollider& relay = head.GetOrAddComponent<WeaponCollider>();
    relay.powerUp = owner;
    _hitCount = 0;
    _headShot = false;
    _previousInput = false;
    _weaponOffsetBody->GetTransform().SetLocalPosition(weaponPassiveOffset);
    owner.weapon->GetTransform().SetLocalPosition(kZero);
}

void GolfPowerUp::HitModule::StartHitting() {
    // The hand disappears at once but keeps its hold until the release delay is over.
    _owner->Hand().SetHandVisible(false);
    _owner->Steps().DoAction(
        [this](bool completed) {
            if (completed) ReleaseCharacter();
        },
        kReleaseDelay);
}

void GolfPowerUp::HitModule::ReleaseCharacter() {
    if (!_owner->HasCharacter()) return;
    _owner->Hand().ReleaseObject();
    HoldableCharacter& character = Character();
    character.SwitchMode(HoldableCharacter::Mode::Busy);
    // With the driver off and the puppet kinematic, the body follows its animation, and the script
    // can move it without physics pulling it away.
    Driver().SetEnabled(false);
    Driver().puppet->SetMode(PuppetMode::Kinematic);
    _weaponOffset = weaponPassiveOffset;
    character.animationModule.PlayAnim(character, character.animationModule.golfIdleAnim);
    character.PlayFace(character.faceAnimationModule.golfIdle);
    _owner->Steps().DoRoutine([this](float progress) { PutCharacterInitialPosition(progress); }, kPlaceSeconds,
                              [this](bool completed) {
                                  if (completed) StartBuryHitSequence();
                              });
}

void GolfPowerUp::HitModule::PutCharacterInitialPosition(float progress) {
    if (!_owner->HasCharacter()) return;
    const Vector3 anchor = _weaponOffsetBody->GetTransform().Parent()->Position();
    Transform& root = Driver().puppet->TargetRoot();
    const Vector3 from = root.Position();
    const float ground = RayFromBody(from);
    const float height = CharacterPosition().y;
    // The ray's length is taken off the height to find the ground. With the root and the character
    // both at y 2 and a ray of 1.5, the ground is at 0.5 and the goal at 0.6 for an offset of 0.1.
    const Vector3 goal{anchor.x, height - ground + groundVerticalOffset, anchor.z};
    const float share = Clamp01(progress);
    // The start is read anew each step, so each share is of the way still left: shares of 0.25,
    // 0.5 and 0.75 leave 0.75, 0.375 and about 0.09 of it, and a share of 1 lands on the goal.
    root.SetPosition(from + (goal - from) * share);
    root.SetRotation(SlerpUnclamped(root.Rotation(), characterInitialRotation->Rotation(), progress));
    Transform& self = _owner->GetTransform();
    self.SetPosition(Lerp(self.Position(), Head().Position(), share));
}

void GolfPowerUp::HitModule::StartBuryHitSequence() {
    // Every later bury step is measured from this point, so it is read only once the victim has
    // been placed.
    _characterStartPos = CharacterPosition();
    _weaponOffset = weaponBuryOffset;
    StartFixWeapon(_owner->Frames());
    _owner->Frames().DoAction(
        [this](bool completed) {
            if (!completed) return;
            _isBuryHit = true;
            _buryHitInputRoutine.Stop();
            // _previousInput starts out false, so a finger already down at the first poll counts
            // as a tap.
            _buryHitInputRoutine = _owner->Frames().DoRoutine([this] { UpdateInputForHit(); });
        },
        kFirstTapDelay);
}

void GolfPowerUp::HitModule::StartFixWeapon(RoutineManager& routines) {
    // Only one fixer may run, or two would pull the club at once; stopping the old one also lets
    // the club change from one routine manager to another.
    _weaponFixerRoutine.Stop();
    _weaponFixerRoutine = routines.DoRoutine([this] { FixWeapon(); });
}

void GolfPowerUp::HitModule::FixWeapon() {
    Transform& offset = _weaponOffsetBody->GetTransform();
    // At 60 frames a second this covers about 13% of the remaining way each frame; a frame of
    // 0.125 seconds or more goes all the way, and the clamp prevents overshooting.
    offset.SetLocalPosition(Lerp(offset.LocalPosition(), _weaponOffset, Clamp01(Time::Delta() * kClubFollow)));
}

void GolfPowerUp::HitModule::UpdateInputForHit() {
    // A victim that something else has killed leaves nothing to play for: the power-up goes at once.
    if (!_headShot && (!_owner->HasCharacter() || Character().IsDead())) return _owner->FinishDirect();
    const bool pressed = _owner->Pressed();
    const bool tapped = pressed && !_previousInput;
    _previousInput = pressed;
    if (tapped) OnTap();
}

void GolfPowerUp::HitModule::OnTap() {
    // Taps during a swing are dropped, not queued.
    if (_isAnimationPlaying) return;
    _owner->SetArmed(true);
    _isAnimationPlaying = true;
    if (_isBuryHit) {
        _owner->animation.PlayBuryHit();
    } else {
        _owner->animation.PlayShootHit();
    }
}

void GolfPowerUp::HitModule::HitAnimFinished() {
    if (!_isBuryHit) {
        // A swing that missed the head gives the player another go.
        if (!_headShot) {
            _owner->SetArmed(false);
            _isAnimationPlaying = false;
            return;
        }
        // _isAnimationPlaying stays true after the shot, so no further swing can start.
        _weaponFixerRoutine.Stop();
        return;
    }
    // Only hits that landed are counted. With a total of 5, five hits bury the victim and the next
    // swing shoots; the change waits for the swing's end so that the fifth still counts as
    // burying.
    if (_hitCount >= totalHitCount) {
        _isBuryHit = false;
        _weaponOffset = weaponShootOffset;
        StartFixWeapon(_owner->Steps());
    }
    _isAnimationPlaying = false;
}

void GolfPowerUp::HitModule::UpdateHeadHighness() {
    _headHighness = RayFromBody(Head().Position());
}

void GolfPowerUp::HitModule::WeaponHitCharacter(Vector3 point) {
    if (!_owner->IsArmed() || !_owner->HasCharacter()) return;
    // Disarming at the first touch limits a swing to one hit.
    _owner->SetArmed(false);
    // Measured before BuryCharacter, which needs the height for its end point, and before the
    // ground point below.
    UpdateHeadHighness();
    const Vector3 ground = Head().Position() - kUp * _headHighness;
    _owner->onGroundHitEffects.SpawnItem(ground);
    HoldableCharacter& character = Character();
    character.animationModule.PlayAnim(character, character.animationModule.golfActionAnim);
    character.PlayFace(character.faceAnimationModule.golfAction);
    cameraShakeEffect.Play(_owner->Player());
    if (_isBuryHit) {
        _owner->onHitEffects.SpawnItem(point);
        _owner->SoundPlayer().CharacterHit().Play();
        BuryCharacter();
    } else {
        // The shot kills the victim, and a poll that went on would meet a dead one.
        _buryHitInputRoutine.Stop();
        _owner->onShootEffects.SpawnItem(ground);
        _owner->SoundPlayer().CharacterKill().Play();
        ShootHead();
    }
}

void GolfPowerUp::HitModule::BuryCharacter() {
    ++_hitCount;
    const Vector3 initial = CharacterPosition();
    // With the start at y 0, the head 1.5 up, no offset and 5 hits, the first target is -0.3. At
    // the second hit the head is 1.2 up, so the end is still -1.5 and the target is -0.6.
    // totalHitCount must not be zero.
    const Vector3 target = _characterStartPos + (BuryEndCharacterPos() - _characterStartPos) *
                                                    (static_cast<float>(_hitCount) / static_cast<float>(totalHitCount));
    // When the step ends, the club's offset drops by the same amount, -0.3 in that case, so the
    // club keeps level with the sinking head.
    _buryRoutine = _owner->Frames().DoRoutine(
        [this, initial, target](float progress) {
            if (_hitCount > totalHitCount || !_owner->HasCharacter()) return;
            Driver().SetCharacterPosition(Lerp(initial, target, progress));
        },
        hitBurryTime, [this, initial, target](bool) { _weaponOffset.y += target.y - initial.y; });
}

void GolfPowerUp::HitModule::ShootHead() {
    // Set before Die, so that a death caused by the shot is not taken for one from elsewhere.
    _headShot = true;
    HoldableCharacter& character = Character();
    character.Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/true);
    CutHead();
    if (const Ref<SkinnedMeshRenderer>& hip = character.bodyReferences.HipMeshRenderer()) hip->SetEnabled(false);
    _weaponFixerRoutine.Stop();
    Rigidbody& head = Head();
    // From here on the head is moved by script, and HeadProjectileMotion adds the gravity itself.
    head.SetKinematic(true);
    head.SetUseGravity(false);
    _owner->OnFinish();

    const Vector3 shot = _weaponOffsetBody->GetTransform().Forward() * headShootDistance;
    const float gravity = Physics::Gravity().y;
    _headProjectileMotionSpeed = ProjectileShootData::CalculateProjectileVelocity(kLaunchAngle, gravity, shot);
    const float across = Length(WithY(_headProjectileMotionSpeed, 0));
    // Only the level part counts: 20 units at a level speed of 8 take 2.5 seconds. No level speed
    // gives a flight of 0 instead of a division by zero. DisposeHead stops the motion if it comes
    // sooner.
    const float flight = across > 0 ? Length(WithY(shot, 0)) / across : 0;

    RandomGenerator& random = Random();
    const Vector3& tilt = headProjectileMotionRotation;
    _headProjectileMotionInitialRotation = {random.Range(-tilt.x, tilt.x), random.Range(-tilt.y, tilt.y), 0};
    // As a child of the head, this target carries the tilt relative to wherever the head points
    // now.
    SceneObject& target = SceneObject::Create("HeadRotationTarget", &head.GetTransform());
    target.GetTransform().SetPosition(head.WorldCenterOfMass());
    target.GetTransform().SetLocalRotation(Euler(_headProjectileMotionInitialRotation));
    _headRotationTarget = target.GetTransform();

    _headProjectileMotion.Stop();
    _headProjectilePos = head.Position();
    _headProjectileMotion = _owner->Frames().DoRoutine([this](float) { HeadProjectileMotion(); }, flight);
    _owner->Frames().DoAction([this](bool) { DisposeHeadWithEffect(); }, headDisposeDelay);
}

void GolfPowerUp::HitModule::CutHead() {
    Rigidbody& head = Head();
    Puppet& puppet = *Driver().puppet;
    // The joint is freed and the muscle severed, so neither ties the head to the body when it
    // flies.
    if (auto* joint = head.GetComponent<ConfigurableJoint>()) {
        joint->SetLinearMotion(JointMotion::Free);
        joint->SetAngularMotion(JointMotion::Free);
    }
    if (Muscle* muscle = puppet.FindMuscle(head)) puppet.Sever(muscle->Index());
}

void GolfPowerUp::HitModule::HeadProjectileMotion() {
    if (!_owner->HasCharacter()) return;
    const float step = Time::Delta();
    Rigidbody& head = Head();
    // The position is summed in its own field and not read back from the body, so the path does
    // not depend on when the body carries out its move.
    _headProjectilePos += _headProjectileMotionSpeed * step;
    head.MovePosition(_headProjectilePos);
    if (_headRotationTarget) {
        // The target turns along with its parent, so the tilt is added again at each turn and the
        // head keeps spinning.
        head.MoveRotation(LookRotation(_headRotationTarget->Forward(), _headRotationTarget->Up()));
        Vector3& tilt = _headProjectileMotionInitialRotation;
        for (int axis = 0; axis < 2; ++axis) {
            // Tilts grow away from zero: at 1 degree a second, -5 becomes -6 after a second, while
            // a tilt of exactly 0 stays 0.
            if (tilt[axis] != 0) tilt[axis] += (tilt[axis] > 0 ? 1.f : -1.f) * step * headProjectileMotionAngularDrag;
        }
        _headRotationTarget->SetLocalRotation(Euler(tilt));
    }
    _headProjectileMotionSpeed.y += step * Physics::Gravity().y;
}

void GolfPowerUp::HitModule::DisposeHeadWithEffect() {
    if (!_owner->HasCharacter()) return;
    _owner->onHeadDispose.SpawnItem(Head().Position());
    // The effect gets a short lead, so the head vanishes behind it.
    _owner->Frames().DoAction([this](bool) { DisposeHead(); }, kHideDelay);
}

void GolfPowerUp::HitModule::DisposeHead() {
    // Stopped before the check, so the motion ends even when the victim is gone.
    _headProjectileMotion.Stop();
    if (!_owner->HasCharacter()) return;
    // This hides all of the character's skins, the body's as well as the head's.
    for (SkinnedMeshRenderer* skin : Character().GetComponentsInChildren<SkinnedMeshRenderer>())
        skin->SetEnabled(false);
    Head().SetKinematic(true);
    Head().SetUseGravity(false);
}

void GolfPowerUp::HitModule::StopRoutines() {
    _buryHitInputRoutine.Stop();
    _weaponFixerRoutine.Stop();
    _headProjectileMotion.Stop();
}

}  // namespace Varkel::Kolvark
