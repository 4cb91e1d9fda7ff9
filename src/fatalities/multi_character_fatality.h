#pragma once

#include "fatalities/abstract_fatality.h"

namespace Varkel::Kolvark {

/// A station that collects carried characters until it has enough to start. `Character` is the latest to be offered.
class MultiCharacterFatality : public AbstractFatality {
    VARKEL_TYPE(MultiCharacterFatality, AbstractFatality);

    /// All that it has ever accepted.
    const std::vector<Ref<HoldableCharacter>>& ProcessedCharacters() const { return _processedCharacters; }

    bool MakesCharacterBusy() const final { return false; }

protected:
    using AbstractFatality::AbstractFatality;

    /// Takes the character in and answers true. One that is turned down is offered again in the next step.
    virtual bool ProcessCharacter(HoldableCharacter& character) = 0;
    /// Asked in each physics step outside a scene.
    virtual bool StartCondition() = 0;

    void FUpdate() override;
    /// For a station that lets all its characters go at its end, and may take new ones.
    void ForgetProcessedCharacters() { _processedCharacters.clear(); }

private:
    void CollectCharacters();

    std::vector<Ref<HoldableCharacter>> _processedCharacters;
};

}  // namespace Varkel::Kolvark
