#pragma once

#include "platform/base/event.h"

namespace Varkel::Kolvark {

class HandCharacter;
class HoldableCharacter;

/// A hint: now and then the hand points at the last enemy left, and the first time it also turns that way.
class HandPointModule {
    VARKEL_RECORD(HandPointModule);

    bool enable = true;
    /// Seconds from the start of one pointing to the next, and of one pointing.
    float pointPeriod = 0;
    float pointDuration = 0;
    /// An enemy that is nearer, or fewer degrees off the heading, needs no hint.
    float minDistanceToPoint = 0;
    float minAngleToPoint = 0;
    int enemyTeam = 1;

    void Init(HandCharacter& owner);
    /// Once a physics step.
    void Update();
    void RotateHandToCharacter();

private:
    HoldableCharacter* LastEnemy() const;
    bool NeedsHint(const HoldableCharacter& enemy) const;
    void TurnWhenFree();
    void OnMiniGameFinish();

    Ref<HandCharacter> hand;
    EventToken _stationListener{};
    float _lastPointStartTime = 0;
    bool _pointing = false;
    bool _isRotated = false;
};

}  // namespace Varkel::Kolvark
