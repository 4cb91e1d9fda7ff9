/*
 * On each physics step this advances the scene under way; only when none has started and the
 * helper is idle does it look for a carried character to begin with.
 */
#include "fatalities/single_character_fatality.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(SingleCharacterFatality);

void SingleCharacterFatality::FUpdate() {
    if (Started() || Helper().IsActive()) {
        StepScene();
    } else if (TakeCarriedCharacter()) {
        BeginScene();
    }
}

}  // namespace Varkel::Kolvark
