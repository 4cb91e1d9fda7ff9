#pragma once

#include "core/scheduling/routine_manager.h"
#include "platform/scene/transform.h"

namespace Varkel::Kolvark {

class BaseWeaponPowerUp;

/// Presents a power-up's weapon: swings it into view, holds it there, takes it away and destroys the power-up.
class ShowOffModule {
    VARKEL_RECORD(ShowOffModule);

    /// Seconds. Leaving takes as long as entering.
    float enterDuration = 0;
    float stayDuration = 0;
    /// Local poses of the weapon.
    Pose spawnPose;
    Pose showPose;

    void Start(BaseWeaponPowerUp& powerUp);

private:
    void UpdateShowOff(float seconds);
    void ApplyWeaponPose(float shown) const;
    void Finish();

    Ref<BaseWeaponPowerUp> _pUp;
    RoutineManager::Routine _showOffRoutine;
    /// A presentation that starts during another leaves the level to that one.
    bool _hasLevel = false;
};

}  // namespace Varkel::Kolvark
