#pragma once

#include "core/effects/reusable_reference.h"
#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

/// Effects that a character brings along for stations and power-ups to play on it.
class ExtraReusableItems : public Behaviour {
    VARKEL_TYPE(ExtraReusableItems, Behaviour);

    /// The printer's copies of the face, and its last one.
    ReusableReference fotokopi;
    ReusableReference fotokopiLastHit;
    /// Bones thrown out.
    ReusableReference kemikAtma;
    /// The blast in the TNT pit.
    ReusableReference delikPatlama;
    ReusableReference lavaEndEffect;
    ReusableReference springBreakEaterFlowerEffect;
};

}  // namespace Varkel::Kolvark
