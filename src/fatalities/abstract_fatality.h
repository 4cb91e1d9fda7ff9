#pragma once

#include "core/effects/reusable_reference.h"
#include "fatalities/station.h"
#include "minigame/mini_game_helper.h"

namespace Varkel::Kolvark {

/// Base of the stations whose scene is a start, a step, a condition and a finish. The two classes derived from it
/// differ in when they start.
class AbstractFatality : public Station, public IFatalityExtended {
    VARKEL_TYPE(AbstractFatality, Station);

    ReusableReference hitSoundEffects;
    /// Optional: the helper on the station's own object when not set.
    Ref<MiniGameHelper> miniGame;

    void PlayHitSoundEffect() override;

    bool Started() const { return _started; }
    /// From the end of one scene to the start of the next.
    bool Finished() const { return _finished; }

protected:
    using Station::Station;

    /// Takes the character over and switches the helper on, as `TakeFigure` does.
    virtual void StartFatality() = 0;
    /// Each physics step from then on, while the helper is active.
    virtual void DuringFatality() = 0;
    /// Asked after each of those steps.
    virtual bool FinishCondition() = 0;
    /// Kills the character and starts the end sequence, which switches the helper off, as `Finish` does.
    virtual void FinishFatality() = 0;

    MiniGameHelper* HelperSetting() const override { return miniGame.Get(); }
    void BeginScene();
    void StepScene();

private:
    bool _started = false;
    bool _finished = false;
};

}  // namespace Varkel::Kolvark
