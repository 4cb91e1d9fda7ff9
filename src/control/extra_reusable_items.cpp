/*
 * Registers the character's effect slots for reflection, and holds no behaviour of its own.
 */
#include "control/extra_reusable_items.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ExtraReusableItems, fotokopi, fotokopiLastHit, kemikAtma, delikPatlama, lavaEndEffect,
              springBreakEaterFlowerEffect);

}  // namespace Varkel::Kolvark
