#pragma once

#include "core/effects/reusable_reference.h"
#include "fatalities/pools/a_enemy_sink_fatality.h"

namespace Varkel::Kolvark {

class CharacterCutter;

/// A pool of lava whose surface is at the bottom point. Whatever dips below it is gone. It works again and again.
class LavaMeltGame : public AEnemySinkFatality {
    VARKEL_TYPE(LavaMeltGame, AEnemySinkFatality);

    class BurnModule {
        VARKEL_RECORD(BurnModule);

        /// Seconds between two cuts, and that `effect` stays on a part after its last.
        float cutCooldown = 0;
        float effectExtraTime = 0;
        ReusableReference effect;

        void Burn(CharacterCutter& cutter, Vector3 surface);

    private:
        float _lastCutTime = 0;
    };

    /// Seconds for the hand to get over the pool, in which the player is ignored.
    float initialCooldown = 1.5f;
    BurnModule burnModule;

    LavaMeltGame() : AEnemySinkFatality("Lava") {}

private:
    void FUpdate() override;
    void Finish() override;

    void StartGame();
    void Dip();
    /// Its sound groups "in" and "out" play while the hand goes down and up.
    void SetSounding(std::string_view sound, bool sounding) const;

    float _startTime = 0;
};

}  // namespace Varkel::Kolvark
