#pragma once

#include <functional>

#include "core/effects/reusable_reference.h"

namespace Varkel::Kolvark {

class Station;

/// Puts a hammer in the hand and swings it at a point for each `Hit`.
class HammerModule {
    VARKEL_RECORD(HammerModule);

    /// Seconds of the swing back, and of the strike.
    float hitCooldown = 0;
    float hitTime = 0;
    Ref<Transform> hammer;
    /// Where on the hammer the hand rides.
    Vector3 handLocalPos = kZero;
    ReusableReference hitEffect;

    /// The hand takes the hammer in the next physics step. `onHit` is called as each strike lands.
    void Init(Station& fatality, std::function<void()> onHit);
    /// Ignored until the hammer is back from the last strike.
    void Hit(Vector3 hitPosition);
    /// The hand lets go of the hammer.
    void Disable();

private:
    void MountHand();
    void Land();
    void SwingToward(const Pose& goal, float progress);

    Ref<Station> _fatality;
    std::function<void()> _onHit;
    Vector3 _targetHitPosition = kZero;
    Pose _basePose;
    bool _canHit = false;
};

}  // namespace Varkel::Kolvark
