#pragma once

#include "core/effects/reusable_reference.h"

namespace Varkel {
class CapsuleCollider;
class MeshRenderer;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Floats over the end-of-level road, and lifts the hand whose character touches it.
class EndSequencePill : public Behaviour {
    VARKEL_TYPE(EndSequencePill, Behaviour);

    class FlotationModule {
        VARKEL_RECORD(FlotationModule);

        /// The two ends of the bob.
        Ref<Transform> low, high;
        /// Seconds from low to high and back, and how far into them it starts.
        float period = 0;
        float startingStep = 0;
        /// The pill as it is seen, which is what moves.
        Ref<MeshRenderer> ownRenderer;

        void Init();
        void Update(float deltaTime);

    private:
        float _timeSoFar = 0;
    };

    struct RotationModule {
        VARKEL_RECORD(RotationModule);

        /// Degrees a second about the pill's own axes.
        Vector3 dLocalRotation = kZero;
    };

    struct CollisionModule {
        VARKEL_RECORD(CollisionModule);

        float ascensionAmount = 0;
        ReusableReference onPickupEffect;
        Ref<CapsuleCollider> ownCollider;

        /// Makes the collider a trigger that covers the whole bob.
        void Init(const FlotationModule& flotation) const;
    };

    FlotationModule flotationModule;
    RotationModule rotationModule;
    CollisionModule collisionModule;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    bool _exhausted = false;
};

/// A trigger on the end-of-level road that knocks the character out of the hand, which ends the run.
class EndSequenceKillBox : public Behaviour {
    VARKEL_TYPE(EndSequenceKillBox, Behaviour);

private:
    void OnTriggerEnter(Collider& other) override;

    bool _exhausted = false;
};

}  // namespace Varkel::Kolvark
