/*
 * Puts the character on a stretcher and lets hammer taps work against its resistance until that
 * ends. _resist gates both the tap reading in NUpdate and the stretching in DuringFatality, and
 * OnResistEnd lowers it and marks the station finished. FinishFatality then leaves the victim's
 * fate to a callback of the end sequence.
 */
#include "fatalities/stations/stretcher.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "hand/hand_character.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Stretcher, hammerModule, hideHammer, killCharacter, ragdoll, stunTime);

void Stretcher::Init(const BaseComponent::InitArgs&) {
    if (hideHammer) hammerModule.hammer->GetSceneObject().SetActive(false);
}

void Stretcher::StartFatality() {
    if (_isFinished) return;
    hammerModule.hammer->GetSceneObject().SetActive(true);
    HoldableCharacter& character = Victim();
    Hand().ReleaseObject();
    character.SwitchMode(HoldableCharacter::Mode::Busy);
    character.animationModule.PlayAnim(character, character.animationModule.knifeAnim);
    StartByHammer(hammerModule);
    // Raised last, so that no tap or stretching step runs before StartByHammer has set up the
    // hammer.
    _resist = true;
}

void Stretcher::NUpdate() {
    if (_resist) TapByHammer(hammerModule);
}

void Stretcher::DuringFatality() {
    if (_resist) strechingModule.FUpdate();
}

void Stretcher::OnResistEnd() {
    _resist = false;
    _isFinished = true;
}

void Stretcher::FinishFatality() {
    _resist = false;
    HoldableCharacter& character = Victim();
    character.PlayFace(character.faceAnimationModule.sufferingAnim);
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin, [this, victim = Ref(character)] {
                                 // The victim may be gone by now, but the hammer module is
                                 // disabled either way. killCharacter wins over ragdoll; with
                                 // neither set, the character just returns to Normal.
                                 if (victim) {
                                     victim->SwitchMode(HoldableCharacter::Mode::Normal);
                                     if (killCharacter) {
                                         victim->Damage(1);
                                     } else if (ragdoll) {
                                         victim->ragdoll->ApplyStun(stunTime);
                                     }
                                 }
                                 hammerModule.Disable();
                             });
    hammerModule.hammer->GetSceneObject().SetActive(false);
}

}  // namespace Varkel::Kolvark
