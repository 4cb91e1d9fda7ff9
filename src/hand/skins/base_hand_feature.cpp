/*
 * Registers the skin features' fields and switches a trail's object on or off; without a trail
 * nothing happens.
 */
#include "hand/skins/base_hand_feature.h"

#include "platform/particles/particle_system.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(BaseHandFeature);
VARKEL_FIELDS(TrailHandFeature, trail);

void TrailHandFeature::ToggleTrail(bool b) {
    if (trail) trail->GetSceneObject().SetActive(b);
}

}  // namespace Varkel::Kolvark
