/*
 * Counts taps while the figure is held dancing, and starts a chain of timed events from them. Each
 * tap shows a box at once and its burst a little later; the last one also drops the weight and
 * marks the machine spent, which ends the holding and keeps it from taking another figure. From
 * there only timers run: the figure's removal, a pause, and the return of the hand.
 */
#include "machines/money_box.h"

#include "characters/character/holdable_character.h"
#include "fatalities/modules/pull.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(MoneyBox::HoldModule, goalPos, hipPos, leftArmPos, rightArmPos, rightLegPos, leftLegPos, pullFactor);
VARKEL_FIELDS(MoneyBox::BreakingModule, vibration, tapCount, breakCooldown);
VARKEL_FIELDS(MoneyBox, boxes, boxEffects, breakingModule, holdModule, tapEffect, visual, weight, shakeEffect,
              afterHandPose, attackPoint, isHolding);

namespace {

constexpr float kBurstDelay = 0.2f;
constexpr float kClosingBurstDelay = 0.6f;
// Zero-based, so this is the third tap's burst. The closing one is index 3 and comes 0.2 + 0.6 =
// 0.8 seconds after that tap.
constexpr int kLookUpBurst = 2;
constexpr float kSecondsToRemoval = 0.4f;
/// From the removal of the figure: a pause, and then the hand-back's own wait.
constexpr float kSecondsToFinish = 2;
// With the removal delay and the pause, the hand is due 0.4 + 2 + 3 = 5.4 seconds after the last
// tap.
constexpr float kSecondsToHandBack = 3;
/// Units a second, downward, given to the weight as it lets go.
constexpr float kWeightThrow = 10;
/// Where the dancer's goal swings to, so that it looks up at the weight.
constexpr float kGoalHeight = 8;
constexpr float kGoalTilt = 35;
const AnimatorId kNumber = "number";

}  // namespace

void MoneyBox::Init(const BaseComponent::InitArgs&) {
    _mode = Mode::Start;
}

void MoneyBox::TakeOver() {
    // The dancer must keep its feet.
    Victim().ragdoll->RemoveStun();
    _mode = Mode::Break;
    breakingModule.Init(Victim());
    tapEffect->Play();
    visual->SetActive(true);
}

void MoneyBox::UpdateModes() {
    holdModule.Hold(Victim());
    if (_mode == Mode::Break) breakingModule.Update(*this);
}

void MoneyBox::DropBox(int number) {
    shakeEffect.Play(Player());
    // `number` counts from 1, so tap 1 shows entry 0. A tap beyond the list shows no box but still
    // shakes and bursts.
    const size_t index = number - 1;
    if (index < boxes.size()) {
        boxes[index]->GetSceneObject().SetActive(true);
        boxes[index]->SetInteger(kNumber, number);
    }
    Burst(number - 1, kBurstDelay);
}

void MoneyBox::Burst(int index, float delay) {
    After(delay, [this, index] {
        // A missing effect is skipped, while the vibration and the steps after it still happen.
        if (index < static_cast<int>(boxEffects.size())) boxEffects[index]->Play();
        breakingModule.vibration->Play();
        if (index != kLookUpBurst) return;
        LookUp();
        tapEffect->Stop();
        // Goes one level deep: the call for index 3 returns at the check above.
        Burst(index + 1, kClosingBurstDelay);
    });
}

void MoneyBox::LookUp() const {
    // Moves the goal's parent, which must exist, and the goal swings along with it. Only height
    // and pitch change; yaw and roll are kept.
    Transform& pivot = *holdModule.goalPos->Parent();
    pivot.SetPosition(WithY(pivot.Position(), kGoalHeight));
    const Vector3 angles = pivot.EulerAngles();
    pivot.SetRotation(Euler(kGoalTilt, angles.y, angles.z));
}

void MoneyBox::DropWeight() {
    // Freed first, so that the throw is given to a body the physics already moves. Any sideways
    // speed is kept.
    weight->SetKinematic(false);
    weight->SetVelocity(weight->Velocity() - kUp * kWeightThrow);
}

void MoneyBox::DestroyChr() {
    HoldableCharacter& victim = Victim();
    victim.Die(/*deactivate=*/false, /*changeColor=*/false, /*keepState=*/true);
    victim.GetSceneObject().Destroy();
    ForgetCharacter();
    // With fewer than three taps no burst has put the hint out yet.
    ShowHint(false);
    Invoke("FinishSequence", kSecondsToFinish, [this] { FinishSequence(); });
}

void MoneyBox::FinishSequence() {
    Steps().DoAction([this] { HandBack(TurnedBack(afterHandPose->Position())); }, kSecondsToHandBack);
}

void MoneyBox::HoldModule::Hold(HoldableCharacter& character) const {
    Rigidbody& hip = character.bodyReferences.Hip();
    Pull(hip, hipPos->Position(), pullFactor);
    // The facing is taken between the two markers, not from the hip's own position, so it does not
    // waver while the hip is being pulled back.
    character.ragdoll->SetCharacterDirection(goalPos->Position() - hipPos->Position());
}

void MoneyBox::BreakingModule::Init(HoldableCharacter& character) {
    _taps.Wait(breakCooldown);
    character.PlayAsIdle(character.animationModule.dance1);
    character.PlayFace(character.faceAnimationModule.laugh2);
}

void MoneyBox::BreakingModule::Update(MoneyBox& owner) {
    if (!_taps.IsOpen()) {
        _taps.CountDown(Time::PhysicsDelta());
        return;
    }
    if (!_taps.Tapped(owner.Pressed())) return;
    const int k = ++_currentTapCount;
    owner.DropBox(k);
    // The count starts at 1 and is compared for equality, so `tapCount` must be at least 1 for the
    // scene to end.
    if (k != tapCount) return;
    // From the next step on `IsSpent` stops the updates, so the figure is no longer pulled to its
    // spot while the weight falls.
    owner._mode = Mode::Complete;
    owner.Invoke("DestroyChr", kSecondsToRemoval, [&owner] { owner.DestroyChr(); });
    _taps.Close();
    _currentTapCount = 0;
    owner.DropWeight();
}

}  // namespace Varkel::Kolvark
