#pragma once

#include "fatalities/modules/rigidbody_dragger.h"
#include "platform/base/object.h"

namespace Varkel {
class Transform;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HoldableCharacter;
class MiniGameHelper;

/// Drags a figure by its hip to a spot, where it is held a while before it is let go facing the camera. The stations
/// that catch a figure this way derive their own catch module from it and say when the hold is over.
class HipCatchModule {
    VARKEL_RECORD(HipCatchModule);

    RigidbodyDragger headDragger;
    Ref<Transform> draggerPosition;
    /// Seconds of game time on the spot before the figure is let go.
    float holdTime = 0;

    bool IsReached() const { return _isReached; }

protected:
    /// The hip turns kinematic and becomes the dragger's body.
    void Catch(HoldableCharacter& character);
    /// The dragger moves the hip toward the spot's position and rotation.
    void Drag(float deltaTime) const;
    /// The first time the hip is near enough, the spot counts as reached and the game clock is noted.
    void CheckReached(const HoldableCharacter& character);
    /// The dragger lets go; the figure is busy, its hip its own again, and it faces the camera of `helper`.
    void Release(HoldableCharacter& character, const MiniGameHelper& helper);

    float _startHoldingTime = 0;
    bool _isReached = false;
};

}  // namespace Varkel::Kolvark
