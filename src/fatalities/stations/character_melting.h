#pragma once

#include "characters/body/character_melting_module.h"
#include "fatalities/modules/dragging_module.h"
#include "fatalities/single_character_fatality.h"

namespace Varkel::Kolvark {

/// A bath that dissolves whoever is dunked in it from the feet up. While the player holds, the hand drags the
/// character by the head from side to side, a little lower each stroke, until the last stroke kills it.
class CharacterMelting : public SingleCharacterFatality {
    VARKEL_TYPE(CharacterMelting, SingleCharacterFatality);

public:
    CharacterMeltingModule characterMeltingModule;
    DraggingModule draggingModule;
    Ref<AReusableItem> taptapEffect;

    CharacterMelting() : SingleCharacterFatality("Melting") {}

private:
    void OnDestroy() override;
    void StartFatality() override;
    void DuringFatality() override;
    bool FinishCondition() override { return _isFinished; }
    void FinishFatality() override;

    void Stroke();

    bool _isFinished = false;
    /// The figure whose head the hand drags while the bath melts it from below, pulling the cut limbs away.
    Ref<HoldableCharacter> _stretched;
};

}  // namespace Varkel::Kolvark
