/*
 * Runs a weapon's presentation from elapsed time alone. Start keeps the power-up, tries to take
 * the level and starts the routine; each tick turns the elapsed seconds into a pose, and the tick
 * past the end stops the routine, gives back a level that was taken and destroys the power-up's
 * scene object.
 */
#include "hand/weapons/power_ups/show_off_module.h"

#include "flow/levels/base_level_player.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"
#include "hand/weapons/weapon_manager.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ShowOffModule, enterDuration, stayDuration, spawnPose, showPose);

void ShowOffModule::Start(BaseWeaponPowerUp& powerUp) {
    _pUp = powerUp;
    WeaponManager& manager = powerUp.GetWeaponManager();
    _hasLevel = manager.showOffMiniGame->SetActive(manager, true);
    _showOffRoutine = powerUp.Frames().DoRoutine([this](float seconds) { UpdateShowOff(seconds); });
    if (auto* body = powerUp.WeaponTr().GetComponent<Rigidbody>()) body->SetKinematic(true);
    ApplyWeaponPose(0);
}

void ShowOffModule::UpdateShowOff(float seconds) {
    const float secondsLeft = 2 * enterDuration + stayDuration - seconds;
    if (secondsLeft < 0) return Finish();
    // Time to the nearer end makes the exit mirror the entry: with 0.5 to enter and 2 to stay,
    // second 2.75 leaves 0.25, so the weapon is half shown.
    const float fromEdge = std::min(seconds, secondsLeft);
    // An enterDuration of 0 is never divided by, since fromEdge is not below 0 here.
    ApplyWeaponPose(fromEdge < enterDuration ? fromEdge / enterDuration : 1);
}

void ShowOffModule::ApplyWeaponPose(float shown) const {
    _pUp->WeaponTr().SetLocalPose(Lerp(spawnPose, showPose, shown));
}

void ShowOffModule::Finish() {
    _showOffRoutine.Stop();
    WeaponManager& manager = _pUp->GetWeaponManager();
    if (_hasLevel) manager.showOffMiniGame->SetActive(manager, false);
    _pUp->GetSceneObject().Destroy();
}

}  // namespace Varkel::Kolvark
