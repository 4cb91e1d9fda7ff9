/*
 * Gives each of these skins its own reflected type, while all their behaviour comes from
 * TrailHandFeature. No class overrides anything, so a change to that base reaches all of them. A
 * class added here also needs its VARKEL_FIELDS line in the source file, like the others.
 */
#pragma once

// The features that do nothing but leave a trail.

#include "hand/skins/base_hand_feature.h"

namespace Varkel::Kolvark {

class CartoonHand : public TrailHandFeature {
    VARKEL_TYPE(CartoonHand, TrailHandFeature);
};

class FrankesteinHand : public TrailHandFeature {
    VARKEL_TYPE(FrankesteinHand, TrailHandFeature);
};

class OrvikHand : public TrailHandFeature {
    VARKEL_TYPE(OrvikHand, TrailHandFeature);
};

class RockHand : public TrailHandFeature {
    VARKEL_TYPE(RockHand, TrailHandFeature);
};

class SquidHand : public TrailHandFeature {
    VARKEL_TYPE(SquidHand, TrailHandFeature);
};

class ToxicHand : public TrailHandFeature {
    VARKEL_TYPE(ToxicHand, TrailHandFeature);
};

class UnicornHand : public TrailHandFeature {
    VARKEL_TYPE(UnicornHand, TrailHandFeature);
};

class ValentinesDayHand : public TrailHandFeature {
    VARKEL_TYPE(ValentinesDayHand, TrailHandFeature);
};

}  // namespace Varkel::Kolvark
