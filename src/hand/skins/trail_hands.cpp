/*
 * Registers each trail feature with the reflection system; none has fields of its own to list.
 */
#include "hand/skins/trail_hands.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(CartoonHand);
VARKEL_FIELDS(FrankesteinHand);
VARKEL_FIELDS(OrvikHand);
VARKEL_FIELDS(RockHand);
VARKEL_FIELDS(SquidHand);
VARKEL_FIELDS(ToxicHand);
VARKEL_FIELDS(UnicornHand);
VARKEL_FIELDS(ValentinesDayHand);

}  // namespace Varkel::Kolvark
