#pragma once

#include "characters/body/character_positioner.h"
#include "fatalities/fixed_label_fatality.h"

namespace Varkel::Kolvark {

/// Holds the character before a big spiral that each tap spins faster. Fast enough for long enough, and the
/// character falls under its spell and dies. It works once.
class Hypnosis : public FixedLabelFatality {
    VARKEL_TYPE(Hypnosis, FixedLabelFatality);

public:
    /// Turns about its own y axis.
    Ref<Transform> spiral;
    Ref<Transform> afterHandPos;
    /// Degrees a frame, taken half: what a tap adds, the most, and from where the spell builds up.
    float spiralRotationIncrementPerClick = 0;
    float spiralRotationMax = 0;
    float spiralSpeedForHypnosis = 0;
    /// Seconds at that speed that the spell needs.
    float hypnosisTransitionTime = 0;
    /// Seconds for which the character is held in its pose at the start.
    float holdTime = 0;
    CharacterPositioner characterHolder;
    Ref<AReusableItem> tapTapEffect;

    Hypnosis() : FixedLabelFatality("Hypnosis", "hypnosis station") {}

    bool Hypnotised() const { return _hypnotised; }
    float SpiralRotationSpeed() const { return _spiralRotationSpeed; }
    bool IsSpent() const override { return _hypnotised; }

private:
    void NUpdate() override;
    void StartFatality() override;
    void DuringFatality() override;
    bool FinishCondition() override { return _hypnotised; }
    void FinishFatality() override;

    float _spiralRotationSpeed = 0;
    float _transitionTimeSoFar = 0;
    bool _hypnotised = false;
    bool _lastInput = false;
};

}  // namespace Varkel::Kolvark
