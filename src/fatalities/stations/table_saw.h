#pragma once

#include "fatalities/modules/limb_pins.h"
#include "fatalities/single_character_fatality.h"

namespace Varkel::Kolvark {

/// Holding the screen pushes the character along a table into a spinning blade, which splits it lengthwise.
/// It works once.
class TableSaw : public SingleCharacterFatality {
    VARKEL_TYPE(TableSaw, SingleCharacterFatality);

    /// Holds the character on the table and slides it along.
    class PusherModule {
        VARKEL_RECORD(PusherModule);

        /// Plays while the blade bites.
        Ref<AReusableItem> effect;
        /// Where the parts lie at first. Each is pushed along its own forward direction.
        Ref<Transform> headTarget, leftLegTarget, rightLegTarget;
        float pullForce = 0;
        float maxImpulsion = 0;
        /// Units a second, and the depths at which the blade bites and is through.
        float inpulsionSpeed = 0;
        float cuttingStartInpulsion = 0;
        float cuttingEndInpulsion = 0;
        float characterShakeMagnitude = 0;

        /// How far the character has been pushed. It never slides back.
        float Depth() const { return _currentImpulsion; }
        bool IsThrough() const { return _currentImpulsion > cuttingEndInpulsion; }

        void Reset();
        /// Once a frame.
        void Push(bool pressed);
        /// Once a physics step.
        void Hold(const CharacterBodyReferences& body) const;

    private:
        void SetEffectPlaying(bool playing);
        LimbPins Pins() const;

        float _currentImpulsion = 0;
        bool _effectIsStarted = false;
        bool _shaking = false;
    };

    struct CuttingModule {
        VARKEL_RECORD(CuttingModule);

        /// Throws the loose half aside.
        float sideForce = 0;

        /// Splits head and torso along the plane whose normal is `right`.
        void Cut(HoldableCharacter& character, Vector3 right) const;
    };

    struct SawModule {
        VARKEL_RECORD(SawModule);

        /// On the blade, which turns about its own right axis.
        Ref<Collider> sawCollider;
        Ref<Collider> tableCollider;
        /// Degrees a second.
        float sawRotateSpeed = 0;

        void Spin() const;
        /// The blade and the table come back where the halves lie, and must not throw them off.
        void LetThrough(const HoldableCharacter& victim) const;
    };

    PusherModule pusherModule;
    CuttingModule cuttingModule;
    SawModule sawModule;

    TableSaw() : SingleCharacterFatality("TableSaw") {}

    bool IsSpent() const override { return pusherModule.IsThrough(); }

private:
    void NUpdate() override;
    void StartFatality() override;
    void DuringFatality() override;
    bool FinishCondition() override { return IsSpent(); }
    void FinishFatality() override;

    bool _canRotate = true;
};

}  // namespace Varkel::Kolvark
