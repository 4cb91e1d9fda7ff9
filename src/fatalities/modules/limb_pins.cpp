/*
 * Gives each limb that has a point one `Pull` per call, which replaces the limb's velocity.
 */
#include "fatalities/modules/limb_pins.h"

#include "characters/character/body_references.h"
#include "fatalities/modules/pull.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(LimbPins, head, hip, leftArm, rightArm, leftLeg, rightLeg, pullFactor, maxSpeed);

void LimbPins::Hold(const CharacterBodyReferences& body, float push) const {
    const auto pin = [&](Rigidbody& limb, const Ref<Transform>& point) {
        // With a gain of 16, a limb 0.25 from the pushed point is sent at 4 units a second, or at
        // `maxSpeed` if that is lower.
        if (point) Pull(limb, point->Position() + point->Forward() * push, pullFactor, maxSpeed);
    };
    pin(body.Head(), head);
    pin(body.Hip(), hip);
    pin(body.Leftarm(), leftArm);
    pin(body.RightArm(), rightArm);
    pin(body.LeftLeg(), leftLeg);
    pin(body.RightLeg(), rightLeg);
}

}  // namespace Varkel::Kolvark
