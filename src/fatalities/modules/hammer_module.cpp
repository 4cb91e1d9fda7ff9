/*
 * Makes the hand a child of the hammer and then moves only the hammer, in two routines per hit:
 * the strike, and from `Land` the way back. `Hit` clears `_canHit` and the end of the way back
 * sets it, which turns down hits in between. `Init` must come first, as it stores the station
 * whose `Steps` run the routines and the pose to return to.
 */
#include "fatalities/modules/hammer_module.h"

#include "fatalities/station.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HammerModule, hitCooldown, hitTime, hammer, handLocalPos, hitEffect);

void HammerModule::Init(Station& fatality, std::function<void()> onHit) {
    _fatality = fatality;
    _onHit = std::move(onHit);
    _canHit = true;
    _basePose = hammer->GetPose();
    fatality.Steps().DoAction([this] { MountHand(); });
}

void HammerModule::MountHand() {
    HandCharacter& hand = _fatality->Hand();
    hand.animationModule.PieceHolded(Station::kLimbGrip);
    hand.Body().SetKinematic(true);
    hand.GetTransform().SetParent(hammer.Get());
    hand.GetTransform().SetLocalPosition(handLocalPos);
}

void HammerModule::Hit(Vector3 hitPosition) {
    if (!std::exchange(_canHit, false)) return;
    _targetHitPosition = hitPosition;
    const auto strike = [this](float progress) {
        SwingToward({_targetHitPosition, LookRotation(_targetHitPosition - hammer->Position())}, progress);
    };
    _fatality->Steps().DoRoutine(strike, hitTime, [this] { Land(); });
}

void HammerModule::Land() {
    if (_onHit) _onHit();
    // The hammer has arrived at the target, so the effect belongs at the hammer.
    hitEffect.SpawnItem(hammer->InverseTransformPoint(_targetHitPosition), hammer.Get());
    _fatality->Steps().DoRoutine([this](float progress) { SwingToward(_basePose, progress); }, hitCooldown,
                                 [this] { _canHit = true; });
}

void HammerModule::SwingToward(const Pose& goal, float progress) {
    // Each step starts from where the hammer is now, not from where the swing began, so progress
    // of 0.25, 0.5 and 1 leaves 0.75, 0.375 and 0 of the way.
    hammer->SetPose({LerpUnclamped(hammer->Position(), goal.position, progress),
                     LerpUnclamped(hammer->Rotation(), goal.rotation, progress)});
}

void HammerModule::Disable() {
    HandCharacter& hand = _fatality->Hand();
    Transform& rider = hand.GetTransform();
    // Relies on the hand still hanging from the hammer: it moves up one level, to the hammer's own
    // parent.
    rider.SetParent(rider.Parent()->Parent());
    hand.Body().SetKinematic(false);
    hand.animationModule.PieceReleased();
}

}  // namespace Varkel::Kolvark
