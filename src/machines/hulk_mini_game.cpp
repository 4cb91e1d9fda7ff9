/*
 * Carries a figure through three modes: caught and stretched, swung and smashed on the ground, and
 * finished. SwitchMode() starts a mode and UpdateModes() advances it in the physics step; the
 * catch ends by time, the swing by the number of smashes. SwingModule reaches back to the machine
 * through _owner, set in its Start(), and leaves the end of a smash to the machine's timers. The
 * limb hold in _stretched and the short physics step outlast single calls, so OnDestroy() ends
 * them as well.
 */
#include "machines/hulk_mini_game.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "core/effects/reusable_group.h"
#include "fatalities/modules/pull.h"
#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HulkMiniGame::CatchModule, headPos, leftLegPos, rightLegPos, pullFactor, timeToCatch);
VARKEL_FIELDS(HulkMiniGame::AnimationModule, animator, catchCharacter, leftAttack, rightAttack, idle);
VARKEL_FIELDS(HulkMiniGame::SwingModule, target, hitEffects, tapTapEffect, ground, manCollider, muscleDamper,
              attackCount, hitCooldown, dragger, attackTime, gameDeltaTime, bangShake, hulkAttackTime);
VARKEL_FIELDS(HulkMiniGame::PlaneCollisionDetector);
VARKEL_FIELDS(HulkMiniGame, hitSoundEffect, catchModule, animationModule, swingModule, stunAfterApply, keepHold);

namespace {

constexpr float kCrossFade = 0.25f;
/// Physics seconds between two impacts that count.
constexpr float kImpactGap = 0.2f;
/// Seconds from the end of the last smash to the level's own physics step.
constexpr float kStepBackDelay = 1;
/// Seconds from the finish to the giant letting go, when it does not keep the body.
constexpr float kLetGoDelay = 0.5f;

}  // namespace

void HulkMiniGame::PlayHitSoundEffect() {
    hitSoundEffect.SpawnItem(kZero, &GetTransform());
}

void HulkMiniGame::FUpdate() {
    // Once finished, the giant may still swing the body it keeps; nobody else is taken.
    if (_mode == Mode::Complete) {
        if (HasCharacter()) UpdateModes();
        return;
    }
    Machine::FUpdate();
}

void HulkMiniGame::TakeOver() {
    Catch();
}

// The driver is switched off before the limbs are held and pulled, so that it does not work
// against them. The hold taken in _stretched is undone by StopDragging() or OnDestroy().
void HulkMiniGame::Catch() {
    RagdollCharacter& driver = *Victim().ragdoll;
    driver.idleOverrideAnimation = {};
    driver.SetEnabled(false);
    HoldableCharacter::HoldLimbsOf(_stretched, Victim());
    SwitchMode(Mode::Catch);
}

bool HulkMiniGame::SmashCalledFor() {
    return Tapped();
}

void HulkMiniGame::UpdateModes() {
    switch (_mode) {
        case Mode::Swing: return swingModule.Update(false);
        case Mode::Catch:
            if (!catchModule.Update(Victim())) SwitchMode(Mode::Swing);
            return;
        case Mode::Complete:
            // With keepHold the body still follows the giant's swing, but no more smashes are
            // asked for.
            if (keepHold) swingModule.Update(true);
            return;
    }
}

void HulkMiniGame::SwitchMode(Mode mode) {
    _mode = mode;
    switch (mode) {
        case Mode::Catch: return catchModule.Start(*this);
        case Mode::Swing: return swingModule.Start(*this);
        case Mode::Complete:
            Complete();
            if (!keepHold) {
                Steps().DoAction(
                    [this] {
                        swingModule.StopDragging();
                        Hand().shouldHold.Remove(this, &HulkMiniGame::ShouldHold);
                    },
                    kLetGoDelay);
            }
            return;
    }
}

void HulkMiniGame::Complete() {
    // The hand comes back at once, turned round; the end sequence gives the level back, and the blow comes later.
    SetHandActive(true);
    PlaceHand(TurnedBack(Hand().GetTransform().Position()));
    // Shown beside the swing, the hand would otherwise snatch the body out of the giant's grip.
    Hand().shouldHold.Add(this, &HulkMiniGame::ShouldHold);
    Detector().RemoveCharacter(Victim());
    Finish({.remains = Remains::Spared});
}

// Refuses the giant's own figure and nothing else; with no figure set, this check refuses nothing.
bool HulkMiniGame::ShouldHold(Holdable& holdable) const {
    return !HasCharacter() || &holdable != &Victim();
}

void HulkMiniGame::FinalBlow() {
    // The blow comes attackTime after the last smash began, and the figure may be gone by then.
    if (!HasCharacter()) return;
    Victim().Damage(1);
    LetGo(stunAfterApply);
}

void HulkMiniGame::SmashOver(bool last) {
    if (last) {
        animationModule.Play(animationModule.idle);
        Steps().DoAction([this] { swingModule._step.End(); }, kStepBackDelay);
    }
    // Lifts the infinite lock that Attack() set, which opens the way to the next smash.
    swingModule._attackDisableUntil = 0;
}

void HulkMiniGame::OnDestroy() {
    // A restart or an exit in the middle of the swing must not leave the short step to every later level.
    swingModule._step.End();
    HoldableCharacter::LetLimbsGo(_stretched);
    Machine::OnDestroy();
}

void HulkMiniGame::CatchModule::Start(HulkMiniGame& owner) {
    _enterStartTime = Time::PhysicsNow();
    owner.animationModule.Play(owner.animationModule.catchCharacter);
}

bool HulkMiniGame::CatchModule::Update(const HoldableCharacter& victim) const {
    // Time alone ends the catch, whether or not the limbs have arrived; a timeToCatch of 0 goes to
    // the swing on the first update.
    if (Time::PhysicsNow() - _enterStartTime >= timeToCatch) return false;
    const CharacterBodyReferences& body = victim.bodyReferences;
    Pull(body.Head(), headPos->Position(), pullFactor);
    Pull(body.LeftLeg(), leftLegPos->Position(), pullFactor);
    Pull(body.RightLeg(), rightLegPos->Position(), pullFactor);
    return true;
}

void HulkMiniGame::AnimationModule::Play(AnimatorId state) {
    // Asking for the running state again does nothing, so smashes in a row show movement because
    // Attack() alternates between two states.
    if (state == _currentAnim) return;
    animator->CrossFadeSeconds(state, kCrossFade);
    _currentAnim = state;
}

float HulkMiniGame::AnimationModule::GetCurrentAnimationTime() const {
    // The length of the state on layer 0, not the time already played.
    return animator->CurrentState(0).length;
}

void HulkMiniGame::SwingModule::Start(HulkMiniGame& owner) {
    _owner = &owner;
    _attackDisableUntil = 0;
    _attackDirection = AttackDirection::Right;
    if (manCollider) manCollider->SetEnabled(false);

    HoldableCharacter& victim = owner.Victim();
    Rigidbody& leg = victim.bodyReferences.RightLeg();
    // The dragger moves the leg from now on, and the rest of the body hangs from it;
    // StopDragging() gives the leg back to the physics.
    leg.SetKinematic(true);
    victim.ragdoll->puppet->muscleDamper = muscleDamper;
    dragger.StartDrag(leg);
    _currentAttackCount = 0;
    if (tapTapEffect) tapTapEffect->Play();

    auto* detector = ground->GetComponent<PlaneCollisionDetector>();
    // A detector already on the ground is bound anew rather than doubled, so that one impact is
    // not counted twice.
    if (!detector) detector = &ground->AddComponent<PlaneCollisionDetector>();
    detector->Bind(*this, hitEffects.Get());

    _step.Begin(gameDeltaTime);
}

void HulkMiniGame::SwingModule::Update(bool finished) {
    // SmashCalledFor() is not even asked once finished, so a timer kept in it stands still.
    if (!finished && _owner->SmashCalledFor()) Attack();
    dragger.FixedUpdate(target->GetPose(), Time::PhysicsDelta());
}

void HulkMiniGame::SwingModule::Attack() {
    if (!CanAttack()) return;
    ++_currentAttackCount;
    // Locks out further smashes until SmashOver() runs; a call in between is dropped, not queued.
    _attackDisableUntil = kInfinity;
    AnimationModule& animation = _owner->animationModule;
    if (_attackDirection == AttackDirection::Right) {
        animation.Play(animation.leftAttack);
        _attackDirection = AttackDirection::Left;
    } else {
        animation.Play(animation.rightAttack);
        _attackDirection = AttackDirection::Right;
    }
    HulkMiniGame& owner = *_owner;
    // An exact match: with attackCount 3 the third smash finishes the figure, while a count of 0
    // would not match, as the counter is already 1 at the first smash.
    const bool last = _currentAttackCount == attackCount;
    if (last) {
        owner.SwitchMode(Mode::Complete);
        if (tapTapEffect) tapTapEffect->Stop();
        if (manCollider) manCollider->SetEnabled(true);
        owner.Steps().DoAction([&owner] { owner.FinalBlow(); }, attackTime);
    }
    owner.Steps().DoAction([&owner, last] { owner.SmashOver(last); }, attackTime);
}

void HulkMiniGame::SwingModule::StopDragging() {
    dragger.StopDrag();
    if (_owner && _owner->HasCharacter()) _owner->Victim().bodyReferences.RightLeg().SetKinematic(false);
    if (_owner) HoldableCharacter::LetLimbsGo(_owner->_stretched);
}

void HulkMiniGame::SwingModule::HeadBang() {
    if (_owner) bangShake.Play(_owner->Player());
}

void HulkMiniGame::PlaneCollisionDetector::Bind(SwingModule& module, ReusableGroup* hitEffects) {
    _module = &module;
    _hitEffects = hitEffects;
    // Starts the gap at the binding, so contacts in the first 0.2 seconds do not count.
    _lastParticleStartTime = Time::PhysicsNow();
}

void HulkMiniGame::PlaneCollisionDetector::OnCollisionEnter(const Collision& collision) {
    if (!_module || !collision.body) return;
    const HoldableCharacter* character = HoldableCharacter::TryGetPiece(collision.body);
    if (!character || !character->IsActive()) return;
    // Measured from the last impact that counted: after one at 10.00, a contact at 10.15 is
    // dropped and one at 10.25 counts.
    if (Time::PhysicsNow() - _lastParticleStartTime <= kImpactGap) return;
    if (_hitEffects && !collision.contacts.empty()) {
        for (const Ref<AReusableItem>& item : _hitEffects->items) {
            item->GetTransform().SetPosition(collision.contacts.front().point);
        }
        _hitEffects->Play();
    }
    // Sound, count and camera shake do not need a contact point; the effects above do.
    if (_module->_owner) _module->_owner->PlayHitSoundEffect();
    _lastParticleStartTime = Time::PhysicsNow();
    ++_impacts;
    _module->HeadBang();
}

}  // namespace Varkel::Kolvark
