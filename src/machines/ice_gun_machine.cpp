/*
 * Drives the scene in physics steps: a taken figure is frozen part by part while the screen is
 * held, then broken part by part with taps. `CompleteMode` moves from phase to phase, and the two
 * modules call back into it, so one module's `Update` may change the mode and initialise the next.
 * Both work on the mesh and body lists that `CollectParts` refills at each take-over. After the
 * last break the figure is destroyed and the mode returns to Freeze, ready for another.
 */
#include "machines/ice_gun_machine.h"

#include "characters/character/holdable_character.h"
#include "characters/character/paint.h"
#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(IceGunMachine::FreezingModule, tapCount, freezeCooldown, vibration);
VARKEL_FIELDS(IceGunMachine::BreakingModule, vibration, tapCount, breakCooldown, characterLingBreakSoundEffect);
VARKEL_FIELDS(IceGunMachine, animator, characterColor, freezingModule, breakingModule, holdModule, tapEffect,
              holdEffect, visual, attackPoint, iceGunFreezeEffeck, iceGunBreakEffeck, donmaEffeck, icebreakEffeck);

namespace {

constexpr float kSecondsToHandBack = 2;
/// Between two rounds of a part's fade to ice.
constexpr float kFadeRoundSeconds = 0.01f;
const AnimatorId kShoot = "Shoot";

// Indexes the lists built in `CollectParts`, so the two orders must match. Freezing counts up from
// the right leg, shattering counts down from the head.
enum Part { kRightLeg, kLeftLeg, kHip, kRightArm, kLeftArm, kHead };

// The velocities are cleared before the switch to kinematic, so the body is already at rest when
// it stops answering to forces.
void TurnToIce(Rigidbody& body) {
    body.SetUseGravity(false);
    body.SetVelocity(kZero);
    body.SetAngularVelocity(kZero);
    body.SetKinematic(true);
}

// The limb needs a parent that carries a Rigidbody, as both are dereferenced directly.
Rigidbody& ParentBody(Rigidbody& limb) {
    return *limb.GetTransform().Parent()->GetComponent<Rigidbody>();
}

}  // namespace

void IceGunMachine::Init(const BaseComponent::InitArgs&) {
    _mode = Mode::Freeze;
}

void IceGunMachine::TakeOver() {
    // The hand stays hidden where the model hand is, and comes back there.
    Hand().GetTransform().SetPosition(visual->GetTransform().Position());
    CompleteMode(Mode::Start);
    visual->SetActive(true);
    _secondHand = GetComponentInChildren<SecondHandSkinManager>(Inactive::Include);
    if (_secondHand) _secondHand->Init(Hand());
}

void IceGunMachine::UpdateModes() {
    // Holding comes before the modules: the last shattering tap forgets the figure, so there is no
    // victim to hold after it.
    holdModule.Hold(Victim().bodyReferences);
    if (_mode == Mode::Break) {
        breakingModule.Update(*this);
    } else if (_mode == Mode::Freeze) {
        freezingModule.Update(*this);
    }
}

// `mode` is the phase that has just ended, not the one to enter. Complete is passing:
// `FinishSequence` puts the mode back to Freeze before this returns.
void IceGunMachine::CompleteMode(Mode mode) {
    switch (mode) {
        case Mode::Start:
            _mode = Mode::Freeze;
            freezingModule.Init(*this);
            Victim().SwitchMode(HoldableCharacter::Mode::Busy);
            holdEffect->Play();
            break;
        case Mode::Freeze:
            _mode = Mode::Break;
            breakingModule.Init(*this);
            holdEffect->Stop();
            tapEffect->Play();
            break;
        case Mode::Break:
            _mode = Mode::Complete;
            FinishSequence();
            break;
        case Mode::Complete: break;
    }
}

void IceGunMachine::FinishSequence() {
    // Fetched once up front, and destroyed before `ForgetCharacter` drops the machine's hold on
    // it.
    HoldableCharacter& victim = Victim();
    Finish(kSecondsToHandBack, {.remains = Remains::Statue, .handAt = &Hand().GetTransform()});
    victim.GetSceneObject().Destroy();
    ForgetCharacter();
    tapEffect->Stop();
    visual->SetActive(false);
    _mode = Mode::Freeze;
}

void IceGunMachine::CollectParts() {
    const CharacterBodyReferences& body = Victim().bodyReferences;
    _characterMeshRenderers = {body.RightLegMeshRenderer(), body.LeftLegMeshRender(), body.HipMeshRenderer(),
                               body.RightArmMeshRenderer(), body.LeftArmMeshRender(), body.HeadMeshRenderer()};
    _characterRigidbodies = {ParentBody(body.RightLeg()), ParentBody(body.LeftLeg()), body.Hip(),
                             ParentBody(body.RightArm()), ParentBody(body.Leftarm()), body.Head()};
}

// An index outside the six parts is ignored: a `tapCount` of 7 would end with index 6 and change
// no part. A limb freezes with the bodies below it, the head by itself.
void IceGunMachine::FreezePart(int index) {
    if (index < 0 || index >= kPartCount) return;
    // A repeated call for the same part starts a new fade at 0, going on from the glow reached so
    // far.
    for (Material* material : _characterMeshRenderers[index]->GetMaterials()) FadeToIce(material, 0);

    Rigidbody& body = *_characterRigidbodies[index];
    if (index == kHead) {
        TurnToIce(body);
    } else if (index != kHip) {  // The hip was pinned when the spraying began.
        for (Rigidbody* part : body.GetComponentsInChildren<Rigidbody>()) TurnToIce(*part);
    }
    Aim(PartCentre(index));
}

/// Creeps from the material's glow toward the ice colour, a round every few milliseconds, only while the player holds.
void IceGunMachine::FadeToIce(Ref<Material> material, float t) {
    // The figure, and the materials with it, may be gone before the player lets go.
    if (!material) return;
    // The result is the next round's starting point, so the steps compound. The first round, with
    // t at 0, only copies the emission into the colour; later ones each cover a growing share of
    // what is left.
    material->color = material->emission = Lerp(material->emission, characterColor, t);
    t = std::min(t + Time::Delta(), 1.f);
    // Letting go ends the fades of all parts. A new press restarts only the part in hand;
    // `PaintIce` evens out the rest at the end.
    if (!_isHolding) return;
    After(kFadeRoundSeconds, [this, material, t] { FadeToIce(material, t); });
}

void IceGunMachine::Aim(Vector3 target) const {
    visual->GetTransform().SetRotation(LookRotation(target - attackPoint->Position()));
}

Vector3 IceGunMachine::PartCentre(int index) const {
    return _characterMeshRenderers[index]->GetBounds().center;
}

void IceGunMachine::PaintIce() const {
    // Takes in skins outside the six parts too, which no fade reaches.
    for (SkinnedMeshRenderer* skin : Victim().GetComponentsInChildren<SkinnedMeshRenderer>())
        Paint(*skin, characterColor);
}

void IceGunMachine::FreezingModule::Init(IceGunMachine& owner) {
    _taps.Wait(freezeCooldown);
    owner.CollectParts();
    // Starts full so that the first held step freezes a part at once instead of after half a
    // second.
    _currentTapTime = 1;
}

void IceGunMachine::FreezingModule::Update(IceGunMachine& owner) {
    if (!_taps.IsOpen()) {
        // The step that ends the wait pins the figure and returns, so presses are read from the
        // next step on.
        if (_taps.CountDown(Time::PhysicsDelta())) PinToDance(owner);
        return;
    }
    const bool pressed = owner.Pressed();
    if (pressed) {
        owner._isHolding = true;
        // At double rate a part takes half a second of holding: with six parts, the first at once
        // and the other five over about 2.5 seconds. Letting go keeps the time gathered so far.
        _currentTapTime += 2 * Time::PhysicsDelta();
        if (_currentTapTime >= 1) {
            if (++_currentTapCount <= tapCount) FreezeStep(owner);
            _currentTapTime = 0;
        }
    } else {
        owner._isHolding = false;
        owner.iceGunFreezeEffeck->Stop();
    }
    // A fresh press only sprays the part in hand again.
    if (_taps.Tapped(pressed) && _currentTapCount < tapCount) FreezeStep(owner);
}

void IceGunMachine::FreezingModule::PinToDance(IceGunMachine& owner) const {
    TurnToIce(*owner._characterRigidbodies[kHip]);
    HoldableCharacter& character = owner.Victim();
    Muscle& hip = character.ragdoll->puppet->Hip();
    // The hip is now kinematic, so its muscle is set to zero rather than left working against the
    // pinned body. The limbs go on dancing until their turn comes.
    hip.muscleWeight = hip.pinWeight = hip.muscleDamper = 0;
    character.PlayAsIdle(character.animationModule.dance1);
    character.PlayFace(character.faceAnimationModule.laugh2);
}

void IceGunMachine::FreezingModule::FreezeStep(IceGunMachine& owner) {
    // Keeps the index below from becoming -1 when no part has been counted yet.
    if (_currentTapCount == 0) _currentTapCount = 1;
    owner.FreezePart(_currentTapCount - 1);
    owner.iceGunFreezeEffeck->Play();
    owner.donmaEffeck->Play();
    if (_currentTapCount < tapCount) return;
    // Stopping the animator holds the dance in its last pose. This and the painting need the
    // figure's skins and come before the phase changes.
    owner.Victim().GetAnimator().SetEnabled(false);
    owner.PaintIce();
    // Initialises the breaking module, which stops the spray started a few lines above.
    owner.CompleteMode(Mode::Freeze);
    _currentTapCount = 0;
    _taps.Close();
}

void IceGunMachine::BreakingModule::Init(IceGunMachine& owner) {
    _taps.Wait(breakCooldown);
    owner.iceGunFreezeEffeck->Stop();
}

void IceGunMachine::BreakingModule::Update(IceGunMachine& owner) {
    if (!_taps.IsOpen()) {
        _taps.CountDown(Time::PhysicsDelta());
        return;
    }
    if (_taps.Tapped(owner.Pressed())) Shatter(owner);
}

void IceGunMachine::BreakingModule::Shatter(IceGunMachine& owner) {
    vibration->Play();
    HoldableCharacter& character = owner.Victim();
    if (_currentTapCount == 0) {
        // Eyes and the like would float in the air.
        for (SkinnedMeshRenderer* skin : character.GetComponentsInChildren<SkinnedMeshRenderer>()) {
            const auto isPart = [skin](const Ref<SkinnedMeshRenderer>& part) { return part.Get() == skin; };
            if (std::ranges::none_of(owner._characterMeshRenderers, isPart)) skin->SetEnabled(false);
        }
    }
    // Tap 1 gives 5, the head, and tap 6 gives 0, the right leg. Further taps give a negative
    // number and break no part.
    const int part = kHead - _currentTapCount;
    if (part >= 0) {
        SkinnedMeshRenderer& mesh = *owner._characterMeshRenderers[part];
        mesh.SetEnabled(false);
        const Vector3 centre = mesh.GetBounds().center;
        // The copy hangs under the machine, not the figure, so it outlives the figure when the
        // last tap destroys it.
        ParticleSystem& shards = Instantiate(*owner.icebreakEffeck, &owner.GetTransform());
        shards.GetTransform().SetPosition(centre);
        shards.GetSceneObject().SetActive(true);
        shards.Play();
        owner.Aim(centre);
        characterLingBreakSoundEffect.SpawnItem(kZero, &owner.GetTransform());
    }
    ++_currentTapCount;
    owner.iceGunBreakEffeck->Play();
    owner.donmaEffeck->Play();
    if (_currentTapCount == tapCount) {
        character.GetAnimator().SetEnabled(false);
        owner.PaintIce();
        // Destroys and forgets the figure, so `character` must not be used below this call.
        owner.CompleteMode(Mode::Break);
        _taps.Close();
        _currentTapCount = 0;
    }
    owner.animator->SetTrigger(kShoot);
}

}  // namespace Varkel::Kolvark
