/*
 * Dunks the held character stroke by stroke until the dragging module reports the end.
 * StartFatality takes the figure and makes the first stroke, and DuringFatality adds more while
 * the player presses. The callback given in Stroke sets _isFinished, which FinishCondition
 * returns, and FinishFatality then kills the character and resets both modules. The limb hold in
 * _stretched lasts longer, until the end sequence is over or the station is destroyed.
 */
#include "fatalities/stations/character_melting.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "hand/hand_character.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(CharacterMelting, characterMeltingModule, draggingModule, taptapEffect);

void CharacterMelting::StartFatality() {
    if (taptapEffect) taptapEffect->Play();
    TakeFigureByTheHead();
    HoldableCharacter::HoldLimbsOf(_stretched, Victim());
    characterMeltingModule.Init(Victim(), GetTransform());
    // Cleared before the first stroke, whose callback sets it; clearing it afterwards could wipe
    // out a finish.
    _isFinished = false;
    Stroke();  // The first comes without a touch.
    if (AReusableItem* effect = characterMeltingModule.SpawnedEffect()) effect->Stop();
}

void CharacterMelting::Stroke() {
    draggingModule.Drag(*this, characterMeltingModule, [this] { _isFinished = true; });
}

void CharacterMelting::DuringFatality() {
    if (Pressed()) Stroke();
}

// Covers a station destroyed before the end sequence has run the callback that lets the limbs go.
void CharacterMelting::OnDestroy() {
    HoldableCharacter::LetLimbsGo(_stretched);
    SingleCharacterFatality::OnDestroy();
}

void CharacterMelting::FinishFatality() {
    HandCharacter& hand = Hand();
    hand.ReleaseObject();
    hand.joint.SetMode(hand, HandCharacter::JointMode::Default);
    HoldableCharacter& character = Victim();
    character.ragdoll->ApplyStun(kInfinity);
    character.Die(/*deactivate=*/false, /*changeColor=*/false, /*keepState=*/true);
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin,
                             // The melted figure is still moved by its head until the sequence is over.
                             [this] { HoldableCharacter::LetLimbsGo(_stretched); });
    draggingModule.Reset();
    characterMeltingModule.Reset();
    if (taptapEffect) taptapEffect->Stop();
}

}  // namespace Varkel::Kolvark
