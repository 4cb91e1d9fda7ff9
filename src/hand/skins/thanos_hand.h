#pragma once

#include "characters/holdable.h"
#include "core/scheduling/routine_manager.h"
#include "hand/skins/effect_hands.h"

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Holds characters at a distance, floating. A station or a power-up gets them back in the ordinary grip.
class ThanosHand : public GripEffectHand {
    VARKEL_TYPE(ThanosHand, GripEffectHand);

    /// Where the trail starts while something is held.
    Vector3 holdPos = kZero;
    /// Glows on the held part and on the hand.
    ReusableReference limbFlareEffect;
    /// Where the hand is, as seen from the part that it holds.
    Pose headHoldPoseOverride{{0, -1.06f, 3}, Euler(0, 180, 0)};
    Pose leftLegHoldPoseOverride{{0, -1.3f, -3}};
    Pose rightLegHoldPoseOverride{{0, -1.3f, -3}};
    Pose leftArmHoldPoseOverride{{0, -1.3f, -3}};
    Pose rightArmHoldPoseOverride{{0, -1.3f, -3}};
    Pose fallbackHoldPoseOverride{{0, -1, -3}};

    void Begin(HandCharacter& hand) override;
    void End() override;
    void ObjectHolded(Holdable& holdable) override;
    void ObjectReleased(Holdable& holdable) override;

private:
    void OnDestroy() override;
    void Levitate(HoldableCharacter& character);
    const Pose& HoldPoseFor(const HoldableCharacter& character, const Rigidbody& body) const;
    void RestoreGripWhenTakenOver();
    void RestoreGrip();

    /// Empty once the feature has ended.
    Ref<HandCharacter> _hand;
    RoutineManager::Routine _watch;
    Vector3 preHoldPos = kZero;
    Holdable::HoldPiece preHoldPiece;
    /// The held character floats, and `preHoldPiece` is its ordinary grip.
    bool preHoldFlag = false;
    float preHoldMinGround = 0;
};

}  // namespace Varkel::Kolvark
