#pragma once

#include "fatalities/station.h"
#include "fatalities/tap_detector.h"

namespace Varkel::Kolvark {

class MiniGameHelper;

/// Base of the stations that take the character out of the hand, put the hand away for the length of their scene, and
/// bring it back afterwards.
class Machine : public Station {
    VARKEL_TYPE(Machine, Station);

    Ref<MiniGameHelper> miniGameHelper;

protected:
    using Station::Station;

    /// A carried character has been found. An override calls this and then sets its own parts going.
    virtual void TakeOver();
    /// Each physics step from the take-over on, for as long as the machine has a character and is not spent.
    virtual void UpdateModes() = 0;

    /// Whether the screen has been pressed anew since this was last asked.
    bool Tapped() { return _taps.Tapped(Pressed()); }
    /// Gives the level back, with the hand at `position` and facing the way it came.
    void HandBack(Vector3 position);

    void FUpdate() override;

private:
    void DetectCharacter();

    TapDetector _taps;
};

}  // namespace Varkel::Kolvark
