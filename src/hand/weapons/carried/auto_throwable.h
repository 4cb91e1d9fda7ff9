#pragma once

#include <memory>
#include <string>

#include "core/effects/reusable_reference.h"
#include "core/scheduling/routine_manager.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "platform/animation/animator_id.h"
#include "platform/base/event.h"

namespace Varkel {
class Animator;
}

namespace Varkel::Kolvark {

class Holdable;
class HoldableCharacter;

/// A bomb that lies on the course. The free hand takes it by flying into it, and carries it until it comes near a
/// figure: then the hand stops, throws the bomb on an arc at the figure's head, and the figure is stunned for good.
/// Grabbing anything meanwhile drops the bomb, which can be taken again.
class AutoThrowable : public BaseCarryWeapon {
    VARKEL_TYPE(AutoThrowable, BaseCarryWeapon);

public:
    /// The throw: the release of the bomb body, its flight and its impact.
    class ThrowModule {
        VARKEL_RECORD(ThrowModule);

    public:
        /// Seconds from the start of the throw to the release of the body, and to the end of the weapon.
        float preAnimDuration = 0.3f;
        float animDuration = 0.8f;
        /// It flies from here; it outlives the weapon.
        Ref<Transform> throwBody;
        /// Along the straight line; sets the flight time.
        float projectileSpeed = 15;
        ReusableReference hitEffect;
        /// On the bomb's last velocity, for the knock given to the head.
        float hitForceMultiplayer = 1;
        /// Degrees a second of spin in flight.
        float angularSpeed = 360;

        /// Ignored once it has a target, and for a stunned or carried figure.
        void Throw(AutoThrowable& weapon, HoldableCharacter& target);
        void ThrowDirect(AutoThrowable& weapon);
        bool HasTarget() const { return static_cast<bool>(_target); }
        bool Released() const { return _throwed; }
        /// Stops the throw step and gives the hand back its grabs; the flight goes on by itself.
        void CleanUp();

    private:
        /// What the flight needs, kept apart from the weapon, which may be gone before the bomb lands.
        struct Flight;

        void ThrowStep(AutoThrowable& weapon, float seconds);

        Ref<HandCharacter> _hand;
        Ref<HoldableCharacter> _target;
        RoutineManager::Routine _routine;
        bool _throwed = false;
        EventToken _holdFilter{};
    };

    /// A boolean remote value that switches the bomb on or off; empty for none.
    std::string remote_active;
    bool active = true;
    Ref<Animator> animator;
    AnimatorId throwAnimation;
    AnimatorId idleAnimation;
    ThrowModule throwModule;

    AutoThrowable() : BaseCarryWeapon("Bomb") {}

    /// For a weapon manager: the hand's model also holds the bomb.
    void Init(HandCharacter& hand) override;
    void HandleCollision(BodyCollider& /*sender*/, const Collision& /*collision*/) override {}
    void HandleTriggerEnter(BodyCollider& sender, Collider& other) override;
    /// The hand's grab filter while it throws: nothing.
    bool ShouldHold(Holdable& /*holdable*/) const { return false; }

    /// Taken by a hand and not yet let go.
    bool IsTaken() const { return _initiated; }

protected:
    void OnFinishSequenceEnd() override { _initiated = false; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;
    void Take(HandCharacter& hand);

    bool _initiated = false;
};

}  // namespace Varkel::Kolvark
