/*
 * Runs a treadmill scene in which taps speed up a figure, set it alight and at last burn it apart.
 * TakeOver readies the figure and starts the tap cooldown, and UpdateModes then holds the runner,
 * cuts and reads taps as `_canHold`, `_canCut` and `_mode` allow. SpeedUp raises the pace and
 * lights more meshes with each tap, and the last one calls StartBurningAway. That turns the
 * cutting on and, after a delay, goes through CompleteMode to FinishSequence, which severs the
 * puppet, gives the hand back and forgets the figure.
 */
#include "machines/treadmill.h"

#include "characters/body/character_cutter.h"
#include "characters/character/holdable_character.h"
#include "fatalities/modules/pull.h"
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

VARKEL_FIELDS(Treadmill::HoldModule, headPos, hipPos, goalPos, leftArmPos, rightArmPos, rightLegPos, leftLegPos,
              pullFactor);
VARKEL_FIELDS(Treadmill::SpeedingModule, tapCount, speedUpCooldown);
VARKEL_FIELDS(Treadmill::BurnModule, effectExtraTime, effect);
VARKEL_FIELDS(Treadmill, animator, TreadMillanimator, speedingModule, holdModule, burnModule, burnEffect, finishEffect,
              tapEffect, visual, treadmillScreen, treadmillWheel, cutPoint);

namespace {

constexpr float kSecondsToHandBack = 2;
constexpr float kSecondsToPoint = 0.1f;
// Time from the last tap to the falling apart, in which the cutting and the fires are seen.
constexpr float kSecondsOfBurning = 1.1f;
/// Units a second.
constexpr float kPokeSpeed = 5;
constexpr float kPokeRoundSeconds = 0.01f;
/// Closer than this counts as there.
constexpr float kPokeReached = 1e-5f;
/// The burn plane rises to this world height at once.
constexpr float kBurnHeight = 5;
/// The hand comes back this far to the treadmill's left.
constexpr float kHandBackOffset = 5;
constexpr std::string_view kTapToScreen = "TaptoScreen";
const AnimatorId kPoint = "point";
const AnimatorId kLevel = "level";

/// The screen's colour after the tap that finds this many taps done, for the first four.
constexpr Color kScreenColors[] = {{0.5f, 1, 0, 1}, {1, 0.9215686f, 0.01568628f, 1}, {1, 0.5f, 0, 1}, {1, 0, 0, 1}};

// The object must carry a SkinnedMeshRenderer itself; its children are not searched.
Material& SkinMaterial(const SceneObject& object) {
    return object.GetComponent<SkinnedMeshRenderer>()->GetMaterial();
}

}  // namespace

void Treadmill::Init(const BaseComponent::InitArgs&) {
    _mode = Mode::SpeedUp;
    _screenMaterial = SkinMaterial(*treadmillScreen);
    _speedMaterial = SkinMaterial(*treadmillWheel);
    // World positions, read once: the model hand's place at this moment is its rest, and one unit
    // along its forward counts as the screen. Moving the treadmill afterwards would leave both
    // behind.
    _startPos = visual->GetTransform().Position();
    _screenPos = _startPos + visual->GetTransform().Forward();
    _speedRate = 1;
}

void Treadmill::TakeOver() {
    tapEffect->Play();
    _canHold = true;
    // Switched off before CompleteMode, whose change to `Busy` brings the driver back; the other
    // way round it would end up off.
    Victim().ragdoll->SetEnabled(false);
    CompleteMode(Mode::Start);
    visual->SetActive(true);
    if (auto* secondHand = GetComponentInChildren<SecondHandSkinManager>(Inactive::Include)) secondHand->Init(Hand());
    // The lookup waits until the model hand has been shown for a moment. A tap may come sooner,
    // which is why SpeedUp checks `animator` before playing it.
    After(kSecondsToPoint, [this] {
        animator = visual->GetComponentInChildren<Animator>();
        if (animator) animator->Play(kPoint);
    });
}

void Treadmill::UpdateModes() {
    if (_canHold) holdModule.Hold(Victim());
    // Follows the hold, so a step's cut comes after that step's pull. `_chrCutter` is set before
    // `_canCut`, so it is there by now.
    if (_canCut) Burn();
    if (_mode == Mode::SpeedUp) speedingModule.Update(*this);
}

// Takes the phase that is ending: `Start` leads to the running, and `SpeedUp` to the end of the
// scene. Passing `Complete` does nothing.
void Treadmill::CompleteMode(Mode mode) {
    if (mode == Mode::Start) {
        _mode = Mode::SpeedUp;
        speedingModule.Init();
        // This also brings the driver back, with its input locked, to animate the runner in place.
        Victim().SwitchMode(HoldableCharacter::Mode::Busy);
        tapEffect->Play();
    } else if (mode == Mode::SpeedUp || mode == Mode::Break) {
        _mode = Mode::Complete;
        FinishSequence();
    }
}

void Treadmill::FinishSequence() {
    HoldableCharacter& victim = Victim();
    Puppet& puppet = *victim.ragdoll->puppet;
    for (int muscle = 0; muscle < static_cast<int>(puppet.Muscles().size()); ++muscle) puppet.Sever(muscle);
    // Stops the pull on the hip, which would otherwise go on tugging at the severed body.
    _canHold = false;
    victim.GetAnimator().SetEnabled(false);
    // Beside the treadmill, at the height at which the hand flew in: on the ground it could not fly on.
    const Transform& self = GetTransform();
    // With the treadmill at (10, 0, 3), its right along x and the hand at height 4, the hand comes
    // back at (5, 4, 3).
    const Vector3 handAt = WithY(self.Position() - self.Right() * kHandBackOffset, Hand().GetTransform().Position().y);
    Finish(kSecondsToHandBack, {.remains = Remains::Statue, .handAtPoint = handAt});
    TreadMillanimator->SetInteger(kLevel, 0);
    // Comes after Finish and the other uses of the victim, since the station lets go of the figure
    // here.
    ForgetCharacter();
    tapEffect->Stop();
    visual->SetActive(false);
}

void Treadmill::Burn() {
    const Plane plane = Plane::FromNormalAndPoint(kUp, cutPoint->Position());
    _chrCutter->Cut(plane, burnModule.effect, burnModule.effectExtraTime, /*allowDisconnect=*/false);
}

// The copy hangs from the mesh it burns and is kept in `_burnEffects`, so that the fires can be
// removed together before the figure falls apart.
void Treadmill::SetOnFire(SkinnedMeshRenderer& mesh) {
    ParticleSystem& fire = Instantiate(*burnEffect, &mesh.GetTransform());
    fire.GetSceneObject().SetActive(true);
    fire.skinnedMesh = mesh;
    fire.Play();
    _burnEffects.emplace_back(fire);
}

void Treadmill::StartBurningAway() {
    _chrCutter = CharacterCutter::GetOrCreate(Victim());
    _chrCutter->SwitchToCutMode(&speedingModule, /*showBones=*/true);
    _canCut = true;
    // The plane climbs in steps of one physics step, all at once.
    while (cutPoint->Position().y < kBurnHeight) cutPoint->Translate(kUp * Time::PhysicsDelta(), Space::World);
    ParticleSystem& blaze = Instantiate(*finishEffect, holdModule.hipPos.Get());
    blaze.GetSceneObject().SetActive(true);
    blaze.Play();
    After(kSecondsOfBurning, [this] {
        // A fire may already have gone with its mesh, so each reference is checked first.
        for (const Ref<ParticleSystem>& fire : _burnEffects) {
            if (fire) fire->GetSceneObject().Destroy();
        }
        _burnEffects.clear();
        CompleteMode(Mode::SpeedUp);
    });
}

/// Moves the model hand to the screen and back; a second schedule only makes it go faster.
void Treadmill::TapToScreen() {
    Transform& hand = visual->GetTransform();
    hand.SetPosition(MoveTowards(hand.Position(), _screenPos, kPokeSpeed * Time::Delta()));
    if (Distance(hand.Position(), _screenPos) < kPokeReached) {
        _screenPos = _startPos;
    } else if (Distance(hand.Position(), _startPos) < kPokeReached) {
        CancelInvoke();
        _screenPos = _startPos + hand.Forward();
    }
}

// Pulls the hip alone and turns the body along the line from `headPos` to `goalPos`; the limbs are
// left to the running animation. It has to be repeated while the figure runs, as UpdateModes does.
void Treadmill::HoldModule::Hold(HoldableCharacter& character) const {
    Rigidbody& hip = character.bodyReferences.Hip();
    Pull(hip, hipPos->Position(), pullFactor);
    character.ragdoll->SetCharacterDirection(goalPos->Position() - headPos->Position());
}

void Treadmill::SpeedingModule::Init() {
    _taps.Wait(speedUpCooldown);
}

void Treadmill::SpeedingModule::Update(Treadmill& owner) {
    Vector2 offset = owner._speedMaterial->offset;
    // Scrolls along y and pins x to 0. At a rate of 1 a step of 0.02 s adds 0.02, and after four
    // taps, at a rate of 2, it adds 0.04. It goes on through the burning, as the mode is still
    // `SpeedUp`.
    owner._speedMaterial->offset = {0, offset.y + owner._speedRate * Time::PhysicsDelta()};

    if (!_taps.IsOpen()) {
        // After the last tap the taps are closed again, and the count check keeps the cooldown
        // from running anew and putting the figure back to the slow run. When the cooldown ends,
        // taps count from the next update on.
        if (_currentTapCount >= tapCount || !_taps.CountDown(Time::PhysicsDelta())) return;
        HoldableCharacter& character = owner.Victim();
        character.PlayAsIdle(character.animationModule.runSlow);
        character.PlayFace(character.faceAnimationModule.runSlow);
        return;
    }
    if (_taps.Tapped(owner.Pressed()) && _currentTapCount < tapCount) SpeedUp(owner);
}

// `n` is the number of taps done before this one, so the first tap has n = 0 and lights nothing.
// The second lights the legs, the third the hip and arms, the fourth the head. A smaller
// `tapCount` leaves the later meshes unlit.
void Treadmill::SpeedingModule::SpeedUp(Treadmill& owner) {
    const int n = _currentTapCount;
    HoldableCharacter& character = owner.Victim();
    owner._speedRate += 0.25f;
    character.GetAnimator().speed += 0.5f;
    if (n == 1) {
        character.PlayAsIdle(character.animationModule.flashRun);
        // Overrides the half just added, because the faster clip starts from normal speed. The
        // second tap thus leaves 1, the third 1.5 and the fourth 2.
        character.GetAnimator().speed = 1;
    }
    if (owner.animator) owner.animator->Play(kPoint);
    owner.InvokeRepeating(std::string(kTapToScreen), 0, kPokeRoundSeconds, [&owner] { owner.TapToScreen(); });
    owner.TreadMillanimator->SetInteger(kLevel, n);

    // With a `tapCount` above four, the further taps keep the last colour.
    if (n < static_cast<int>(std::size(kScreenColors))) owner._screenMaterial->color = kScreenColors[n];
    const CharacterBodyReferences& body = character.bodyReferences;
    if (n == 1) {
        owner.SetOnFire(*body.LeftLegMeshRender());
        owner.SetOnFire(*body.RightLegMeshRenderer());
    } else if (n == 2) {
        owner.SetOnFire(*body.HipMeshRenderer());
        owner.SetOnFire(*body.LeftArmMeshRender());
        owner.SetOnFire(*body.RightArmMeshRenderer());
    } else if (n == 3) {
        owner.SetOnFire(*body.HeadMeshRenderer());
    }

    _currentTapCount = n + 1;
    // Equality lets the burning start on one tap alone. The mode stays `SpeedUp` until the burning
    // is over, so closing the taps is what ends the player's part.
    if (_currentTapCount != tapCount) return;
    owner.StartBurningAway();
    _taps.Close();
}

}  // namespace Varkel::Kolvark
