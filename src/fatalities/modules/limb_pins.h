#pragma once

#include "platform/scene/transform.h"

namespace Varkel::Kolvark {

class CharacterBodyReferences;

/// Holds a figure's limbs at points of a station: each physics step, `Hold` pulls every pinned limb toward its point.
/// Content writes `{ "head": "HeadSpot", "leftLeg": "LeftFoot", "pullFactor": 16 }`.
struct LimbPins {
    VARKEL_RECORD(LimbPins);

    /// Where each limb is held; one left unset is free.
    Ref<Transform> head, hip, leftArm, rightArm, leftLeg, rightLeg;
    /// The gain of the pull: see `Pull`.
    float pullFactor = 16;
    /// Units a second. A limb far from its point comes to it no faster, so that it does not tear its joint open.
    float maxSpeed = kInfinity;

    /// Pulls each pinned limb toward its point, moved `push` along that point's forward direction.
    void Hold(const CharacterBodyReferences& body, float push = 0) const;
};

}  // namespace Varkel::Kolvark
