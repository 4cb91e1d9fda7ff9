/*
 * Runs a station that drags a figure to a spot and then turns accepted taps into blows the figure
 * deals itself, the last of which kills it. FUpdate steers by _state: the catch module works
 * first, moves the state on to Hypnosis and starts the hypnosis module, which asks the animation
 * module for a blow on a tap. The modules reach the victim and one another through the machine, so
 * each needs its Start before its Update. The last blow schedules Kill, and Kill in turn schedules
 * GiveBack, which undoes what TakeOver did to the hand.
 */
#include "machines/self_beating_man.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(SelfBeatingMan::CatchModule);
VARKEL_FIELDS(SelfBeatingMan::HypnosisModule, charHeadEffect, headEffectOffset, handControlEffect);
VARKEL_FIELDS(SelfBeatingMan::AnimationModule, lastAnimDuration, delayForPunchEffect, delayForLastPunchEffect,
              beatAnimZOffset);
VARKEL_FIELDS(SelfBeatingMan, hitSoundEffect, miniGame, requiredHitNumber, catchModule, hypnosisModule,
              _animationModule, deathWatchTime, handPosition, tapTapEffect, beatEffect);

namespace {

// Gates both new blows and the return to the calm face, so it must match the state's name in the
// figure's animator.
const AnimatorId kIdleState = "idle";

}  // namespace

void SelfBeatingMan::PlayHitSoundEffect() {
    hitSoundEffect.SpawnItem(kZero, &GetTransform());
}

bool SelfBeatingMan::ShouldHold(Holdable& /*holdable*/) const {
    return false;
}

void SelfBeatingMan::FUpdate() {
    if (!HasCharacter()) {
        if (TakeCarriedCharacter()) TakeOver();
        return;
    }
    // Complete matches neither branch, so after the death taps are no longer read and the figure
    // is left alone until the hand-back.
    if (_state == State::Catch) {
        catchModule.Update(Time::PhysicsDelta());
    } else if (_state == State::Hypnosis) {
        hypnosisModule.Update();
        _animationModule.Update();
    }
}

/// The hand stays in sight and casts the spell; the helper, taking the level while it still carries the figure,
/// gives it its input back at the end.
void SelfBeatingMan::TakeOver() {
    HandCharacter& hand = Hand();
    hand.Body().SetPose({handPosition->Position(), LookRotation(-catchModule.draggerPosition->Forward(), kUp)});
    TakeFigure(HandAway::ShownAfterHelper);
    hand.animationModule.OverrideIdleAnim(hand.animationModule.spellAnim);
    // GiveBack removes this same pair of object and method; without that the hand would go on
    // asking this machine.
    hand.shouldHold.Add(this, &SelfBeatingMan::ShouldHold);
    _state = State::Catch;
    catchModule.Start(*this);
    // Has to come before the first blow, which picks from the animations read here from the
    // victim.
    _animationModule.Start(*this);
}

void SelfBeatingMan::Kill() {
    Victim().Die();
    _state = State::Complete;
    tapTapEffect->Stop();
    hypnosisModule.End();
    Frames().DoRoutine({}, deathWatchTime, [this] { GiveBack(); });
}

void SelfBeatingMan::GiveBack() {
    HandCharacter& hand = Hand();
    hand.animationModule.OverrideIdleAnim(hand.animationModule.idleAnim);
    HandBack();
    hand.shouldHold.Remove(this, &SelfBeatingMan::ShouldHold);
}

void SelfBeatingMan::CatchModule::Start(SelfBeatingMan& fatality) {
    _fatality = &fatality;
    Catch(fatality.Victim());
}

void SelfBeatingMan::CatchModule::Update(float deltaTime) {
    HoldableCharacter& character = _fatality->Victim();
    Drag(deltaTime);
    CheckReached(character);
    // With a holdTime of 2 and a hold begun at 10, the figure is still held at 12 and released on
    // the first step after it.
    if (!_isReached || Time::Now() - _startHoldingTime <= holdTime) return;

    Release(character, _fatality->Helper());
    _fatality->_state = State::Hypnosis;
    _fatality->hypnosisModule.Start(*_fatality);
}

void SelfBeatingMan::HypnosisModule::Start(SelfBeatingMan& fatality) {
    // Set first, because EffectPosition below finds the victim through it.
    _fatality = &fatality;
    fatality.tapTapEffect->Play();
    HoldableCharacter& character = fatality.Victim();
    const Transform& head = character.bodyReferences.Head().GetTransform();
    _headEffect = charHeadEffect.SpawnItem(EffectPosition());
    if (_headEffect) _headEffect->GetTransform().SetRotation(LookRotation(-head.Forward()));
    // The spell takes the eyes.
    for (const auto& eye :
         {character.bodyReferences.EyePupilMeshRenderer(), character.bodyReferences.EyePupilWhiteMeshRenderer()}) {
        if (eye) eye->GetSceneObject().SetActive(false);
    }
}

void SelfBeatingMan::HypnosisModule::Update() {
    // Comes before the tap, so the face set by a blow in this step is not considered for a reset
    // until the next one.
    _fatality->_animationModule.ResetCryingFace();
    if (_lastInput.Tapped(_fatality->Pressed())) TryHit();
    if (_headEffect) _headEffect->GetTransform().SetPosition(EffectPosition());
}

void SelfBeatingMan::HypnosisModule::TryHit() {
    // With requiredHitNumber 5 and 4 blows done, 4 + 1 makes this the last. A tap refused in
    // mid-blow returns here, neither counted nor kept for later.
    if (!_fatality->_animationModule.Blow(_doneHitNumbers + 1 == _fatality->requiredHitNumber)) return;
    HandCharacter& hand = _fatality->Hand();
    hand.animationModule.PlayAnim(hand.animationModule.idleAnim);
    handControlEffect.SpawnItem(hand.Body().Position());
    ++_doneHitNumbers;
}

// The offset is added in world axes, so the effect follows the head's position but does not swing
// round as the head turns.
Vector3 SelfBeatingMan::HypnosisModule::EffectPosition() const {
    return _fatality->Victim().bodyReferences.Head().Position() + headEffectOffset;
}

void SelfBeatingMan::HypnosisModule::End() {
    if (_headEffect) _headEffect->GetSceneObject().Destroy();
}

void SelfBeatingMan::AnimationModule::Start(SelfBeatingMan& fatality) {
    _fatality = &fatality;
    const BodyAnimationModule& body = fatality.Victim().animationModule;
    _intermediateHits = {body.selfBeatingAnim1, body.selfBeatingAnim2, body.selfBeatingAnim3};
    _lastShot = body.selfBeatingEndAnim;
    _prevIndex = -1;
}

bool SelfBeatingMan::AnimationModule::IsIdle() const {
    return _fatality->Victim().GetAnimator().CurrentState(0).IsName(kIdleState);
}

bool SelfBeatingMan::AnimationModule::Blow(bool last) {
    if (!IsIdle()) return false;
    HoldableCharacter& character = _fatality->Victim();
    character.ragdoll->SetEnabled(false);
    const AnimatorId blow = last ? _lastShot : _intermediateHits[RandomIndex()];
    character.animationModule.PlayAnim(character, blow, /*disableCharacter=*/true);
    character.PlayFace(character.faceAnimationModule.selfBeatingAnim);
    _isCryingFace = true;
    const Rigidbody& head = character.bodyReferences.Head();
    // Frozen at the start of the blow: Update adds it to the head's current position, so later
    // turns of the head do not move the effect around it.
    _zOffset = head.GetTransform().Forward() * beatAnimZOffset;
    const Vector3 punchPoint = head.Position() + _zOffset;

    SelfBeatingMan& fatality = *_fatality;
    fatality.Frames().DoAction(
        [this, &fatality, punchPoint] {
            _punchEffect = fatality.beatEffect.SpawnItem(punchPoint);
            // The run number lets Update tell this showing of the effect from a later one of the
            // same pooled object.
            if (_punchEffect) _punchRun = _punchEffect->RunId();
            fatality.PlayHitSoundEffect();
        },
        last ? delayForLastPunchEffect : delayForPunchEffect);
    // Counted from the start of the blow, like the effect's delay, so it must be the longer of the
    // two for the fist to land before the death.
    if (last) fatality.Frames().DoAction([&fatality] { fatality.Kill(); }, lastAnimDuration);
    return true;
}

int SelfBeatingMan::AnimationModule::RandomIndex() {
    const int count = static_cast<int>(_intermediateHits.size());
    int index = Random().Range(0, count);
    if (_prevIndex != -1 && index == _prevIndex) {
        index = Random().Value() > 0.5f ? index + 1 : index - 1;
        // Wraps a step off either end: with 3 blows, 3 becomes 0 and -1 becomes 2. The extra +
        // count is needed because % keeps the minus sign. At least two blows are needed for the
        // result to differ from the previous one.
        index = (index % count + count) % count;
    }
    _prevIndex = index;
    return index;
}

void SelfBeatingMan::AnimationModule::Update() const {
    // A pooled effect that has gone back to its pool, or on to another owner, is no longer this one's.
    if (!_punchEffect || _punchEffect->RunId() != _punchRun) return;
    _punchEffect->GetTransform().SetPosition(_fatality->Victim().bodyReferences.Head().Position() + _zOffset);
}

void SelfBeatingMan::AnimationModule::ResetCryingFace() {
    if (!_isCryingFace || !IsIdle()) return;
    HoldableCharacter& character = _fatality->Victim();
    character.PlayFace(character.faceAnimationModule.idleAnim);
    _isCryingFace = false;
}

}  // namespace Varkel::Kolvark
