#pragma once

#include "fatalities/abstract_fatality.h"

namespace Varkel::Kolvark {

/// A station that starts on the first character carried into its trigger, and again on the next once it is done.
/// One that works only once says so by `IsSpent`, and is then left alone with its character.
class SingleCharacterFatality : public AbstractFatality {
    VARKEL_TYPE(SingleCharacterFatality, AbstractFatality);

protected:
    using AbstractFatality::AbstractFatality;

    void FUpdate() override;
};

}  // namespace Varkel::Kolvark
