/*
 * Keeps a figure in the grip from the start and strikes it on a timer once the hand has paid. The
 * modes are updated before payment too; atmEnter merely lets the timed blows begin.
 * KillCharacter() ends the round and, through isEnabled, the work of the physics step.
 */
#include "machines/gate/punch_machine_atm.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/physics3d/collider.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(PunchMachineATM, _atm, curtainCloseWaitTimeForEnd, _chr, handAtmPos, atmCollider, punchTime);

void PunchMachineATM::Init(const BaseComponent::InitArgs& args) {
    if (!_chr) throw ArgumentNullError("PunchMachineATM needs the figure that hangs in it");
    PunchMachine::Init(args);
    _chr->Start(args);
    // Set before the stun, which is passed no figure of its own.
    SetCharacter(*_chr);
    StunCharacter();
    HangFromTheGrip(*_chr);
}

void PunchMachineATM::OnTriggerEnter(Collider& other) {
    _gate.Enter(other, *_atm, atmCollider.Get(),
                {.handOver =
                     [this] {
                         // The helper makes the figure busy, which ends its stun; it keeps hanging in the grip.
                         Helper().SetActive(*this, true);
                         ColliderEnabled(false);
                         atmEnter = true;
                     }},
                Steps());
}

void PunchMachineATM::FUpdate() {
    if (!isEnabled) return;
    if (!HasCharacter()) return Log::Info("character not able at start");
    UpdateModes();
    if (!atmEnter) return;
    time += Time::PhysicsDelta();
    if (time < punchTime) return;
    punchModule.Punch();
    // What runs past punchTime is dropped, not carried over: with steps of 0.02 and the default
    // 0.2, a blow falls about every ten steps.
    time = 0;
}

void PunchMachineATM::FinishingPunch() {
    if (atmCollider) atmCollider->SetEnabled(false);
}

void PunchMachineATM::KillCharacter() {
    _gate.CloseLater(*_atm, Steps(), curtainCloseWaitTimeForEnd, [this] { Helper().SetActive(*this, false); });
    if (HandCharacter* hand = _gate.RealHand()) {
        // The hand is shown and put in place before ReleaseHand() below lets it go on.
        hand->GetSceneObject().SetActive(true);
        hand->GetTransform().SetPosition(afterHandPos->Position());
    }
    HoldableCharacter& victim = Victim();
    victim.Damage(1);
    LetGo(stunAfterApply);
    // Comes after the damage and the letting go, which still need the figure.
    ForgetCharacter();
    isEnabled = false;
    if (!keepHold) holdModule.RemoveCharacter();
    _gate.ReleaseHand(*_atm);
}

}  // namespace Varkel::Kolvark
