#pragma once

#include "fatalities/station.h"
#include "minigame/mini_game_helper.h"

namespace Varkel::Kolvark {

/// Base of the stations that take the character out of the hand, put the hand away for the length of their scene, and
/// bring it back afterwards.
class Machine : public Station {
    VARKEL_TYPE(Machine, Station);

    /// Optional: the helper on the machine's own object when not set.
    Ref<MiniGameHelper> miniGameHelper;

protected:
    using Station::Station;

    /// A carried character has been found, and the machine has taken it out of the hand and hidden the hand, as
    /// `TakeFigure` does. Here it sets its own parts going.
    virtual void TakeOver() {}
    /// Each physics step from the take-over on, for as long as the machine has a character and is not spent.
    virtual void UpdateModes() = 0;
    /// Where the hand goes while the machine has the figure.
    virtual HandAway HandDuringScene() const { return HandAway::Hidden; }

    MiniGameHelper* HelperSetting() const override { return miniGameHelper.Get(); }
    void FUpdate() override;

private:
    void DetectCharacter();
};

}  // namespace Varkel::Kolvark
