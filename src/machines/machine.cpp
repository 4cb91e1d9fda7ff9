#include "machines/machine.h"

#include "fatalities/mini_game_helper.h"
#include "hand/hand_character.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Machine, miniGameHelper);

void Machine::FUpdate() {
    if (IsSpent()) return;
    DetectCharacter();
    if (HasCharacter()) UpdateModes();
}

void Machine::DetectCharacter() {
    if (!HasCharacter() && TakeCarriedCharacter()) TakeOver();
}

void Machine::TakeOver() {
    Hand().ReleaseObject();
    SetHandActive(false);
    // The helper cannot do this, since nobody carries the character any more.
    Hand().SetInputHandlingDisabled(true);
    miniGameHelper->SetActive(*this, true);
    StunCharacter();
}

void Machine::HandBack(Vector3 position) {
    // The hand first: what waits for the helper, such as the end of the level, may want it for itself.
    SetHandActive(true);
    PlaceHand({position, LookRotation(-Hand().GetTransform().Forward())});
    Hand().SetInputHandlingDisabled(false);
    miniGameHelper->SetActive(*this, false);
}

}  // namespace Varkel::Kolvark
