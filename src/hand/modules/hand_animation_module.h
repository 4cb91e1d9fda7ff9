#pragma once

#include <optional>
#include <vector>

#include "platform/animation/animator_id.h"
#include "platform/base/object.h"
#include "platform/math/math.h"

namespace Varkel {
class Animator;
}

namespace Varkel::Kolvark {

class HandCharacter;

/// Chooses what the hand model plays, and turns the model towards what it points at.
class HandAnimationModule {
    VARKEL_RECORD(HandAnimationModule);

    /// The model's; the skin manager replaces it.
    Ref<Animator> animator;
    /// While the screen is not pressed, and while it is.
    AnimatorId idleAnim;
    AnimatorId runningAnim;
    /// By the held piece's type.
    std::vector<AnimatorId> holdAnims;
    AnimatorId pointAnim, throwAnim, rocknRoll, winAnimation, deathAnimation, fistAnimation, punchAnimation, spellAnim,
        angryAnim, damageAnimation, holdbombAnim;

    void Init(HandCharacter& hand);
    /// Once a physics step.
    void Update(bool pressed);

    /// Plays from the start, as soon as the animator can.
    void PlayAnim(AnimatorId state);
    /// Plays a state that idling does not interrupt, and returns its length in seconds.
    float PlayAnimOnce(AnimatorId state);
    /// Plays the idle override, the pointing state, or the state for the way it flies, unless that is playing.
    void PlayIdle();
    AnimatorId CurrentState() const { return _currentState; }

    void PieceHolded(int type);
    void PieceReleased();

    /// Replaces the idle choice from its next turn on; 0 gives it back.
    void OverrideIdleAnim(AnimatorId state) { _idleOverride = state; }
    /// The same at once, telling the state's length.
    void OverrideIdleAnim(AnimatorId state, float& duration);
    AnimatorId IdleOverride() const { return _idleOverride; }

    /// An empty, idle hand's model turns to face this point.
    void SetLookAtTarget(Vector3 point);
    void ResetLookAtTarget() { _target.reset(); }
    void UpdatePointingMode(Vector3 point);
    void FinishPointingMode();
    void UpdateRotation();

private:
    bool IsFree() const;
    float CurrentLength() const;

    Ref<HandCharacter> _chr;
    Quaternion _defaultRotation = kIdentity;
    AnimatorId _idleOverride;
    AnimatorId _currentState;
    std::optional<Vector3> _target;
    float _animEndtime = 0;
    bool _waiting = false;
    bool _released = true;
    bool _pointing = false;
    bool _action1 = false;
};

}  // namespace Varkel::Kolvark
