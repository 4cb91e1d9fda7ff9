/*
 * Steers the driver away from a danger point for as long as it is registered as one of the
 * driver's behaviours. `UpdateTarget` registers it and sets the fleeing speeds, `PuppetUpdate`
 * then feeds the inputs, and `StopRunning` undoes both.
 */
#include "characters/ai/puppet_run_away_behaviour.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(PuppetRunAwayBehaviour, runSpeedMultiplayer, turnSpeedMultiplayer, overrideSpeedValues, speedMode,
              movementObstacleDetector);
VARKEL_FIELDS(PuppetRunAwayBehaviour::SpeedValues, movementSpeed, turnSpeed);

void PuppetRunAwayBehaviour::SpeedValues::Apply(RagdollCharacter& character, float moveMultiplayer,
                                                float turnMultiplayer) const {
    character.moveModule.speed = movementSpeed * moveMultiplayer;
    character.moveModule.turnSpeed = turnSpeed * turnMultiplayer;
}

void PuppetRunAwayBehaviour::OnCreate() {
    _character = GetComponent<RagdollCharacter>();
    // Both the multiplied and the restored speeds start from this record, so repeated flights do
    // not compound. A change made to the driver's speeds later is lost when a flight ends, except
    // in `DontChange`.
    _originalSpeed = {_character->moveModule.speed, _character->moveModule.turnSpeed};
    movementObstacleDetector.Init(*_character);
}

void PuppetRunAwayBehaviour::UpdateTarget(Vector3 danger) {
    _target = danger;
    // Later calls only move the danger point; speeds and registration are handled once per flight.
    if (std::exchange(_following, true)) return;
    if (speedMode == SpeedMode::UseMultiplayers)
        _originalSpeed.Apply(*_character, runSpeedMultiplayer, turnSpeedMultiplayer);
    if (speedMode == SpeedMode::UseOverride) overrideSpeedValues.Apply(*_character);
    _character->AddBehaviour(*this);
}

void PuppetRunAwayBehaviour::StopRunning() {
    if (!std::exchange(_following, false)) return;
    if (speedMode != SpeedMode::DontChange) _originalSpeed.Apply(*_character);
    _character->ClearInputs();
    _character->RemoveBehaviour(*this);
}

void PuppetRunAwayBehaviour::OverrideSpeedByRemote(float speed) {
    // Copied to the driver when a flight starts, so a flight under way keeps its speed.
    if (speed != 0) overrideSpeedValues.movementSpeed = Vector2(speed);
}

void PuppetRunAwayBehaviour::PuppetUpdate(RagdollCharacter& character) {
    if (!character.foots.IsTouchingGround()) return;
    // The danger mirrored through the character: standing at x 3 with the danger at x 1, it heads
    // for x 5.
    Vector3 away = 2.f * character.CharacterPosition() - _target;
    movementObstacleDetector.Update(away);
    character.UpdateInputsForTarget(away);
}

}  // namespace Varkel::Kolvark
