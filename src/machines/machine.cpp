/*
 * Each physics step takes a carried figure if there is none yet, and runs the scene's first update
 * in that same step.
 */
#include "machines/machine.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Machine, miniGameHelper);

void Machine::FUpdate() {
    if (IsSpent()) return;
    DetectCharacter();
    if (HasCharacter()) UpdateModes();
}

void Machine::DetectCharacter() {
    if (HasCharacter() || !TakeCarriedCharacter()) return;
    TakeFigure(HandDuringScene());
    TakeOver();
}

}  // namespace Varkel::Kolvark
