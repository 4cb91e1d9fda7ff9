#pragma once

#include "core/effects/reusable_reference.h"

namespace Varkel::Kolvark {

class CharacterCutter;
class HoldableCharacter;

/// Cuts a character away from the feet up.
class CharacterMeltingModule {
    VARKEL_RECORD(CharacterMeltingModule);

    ReusableReference effect;
    float maxMelt = 0;
    /// Each cut raises the level by this times one physics step; there are at most ten cuts a second.
    float meltSpeed = 0;
    /// How far the cut rises in all, from one unit below the station.
    float characterHeight = 0;

    /// Enters cut mode, with the bones shown, and never leaves it.
    void Init(HoldableCharacter& character, Transform& station);
    /// The station calls this in each physics step.
    void Melt();
    void Reset();

    /// From 0 to 1.
    float CurrentMelting() const { return _currentMelting; }
    /// The effect on the character, between `Init` and `Reset`; else null.
    AReusableItem* SpawnedEffect() const { return _spawnedEffect.Get(); }

private:
    Ref<CharacterCutter> _cutter;
    Ref<Transform> _station;
    Ref<AReusableItem> _spawnedEffect;
    float _currentMelting = 0;
    float _lastMeltTime = 0;
};

}  // namespace Varkel::Kolvark
