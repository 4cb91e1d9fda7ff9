/*
 * Waits for a carried character while the helper is off, and burns and moves it in each step while
 * the helper is on, until the end sequence calls `Finish`.
 */
#include "fatalities/pools/lava_melt_game.h"

#include "characters/body/character_cutter.h"
#include "characters/character/holdable_character.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(LavaMeltGame::BurnModule, cutCooldown, effectExtraTime, effect);
VARKEL_FIELDS(LavaMeltGame, initialCooldown, burnModule);

void LavaMeltGame::FUpdate() {
    if (Helper().IsActive()) {
        Dip();
    } else if (TakeCarriedCharacter()) {
        StartGame();
    }
}

void LavaMeltGame::StartGame() {
    Immerse();
    Victim().SwitchMode(HoldableCharacter::Mode::Carried);
    _startTime = Time::PhysicsNow();
    ShowHint(true);
}

void LavaMeltGame::Dip() {
    const bool passive = Time::PhysicsNow() - _startTime <= initialCooldown;
    // A press during the cooldown counts as a touch too, so burning can begin as soon as the
    // cooldown is over.
    if (!passive && movementManager.ControlsTouched()) {
        // Has to come before the movement, which may end the scene through `Finish` and clear the
        // cutter.
        burnModule.Burn(Cutter(), movementManager.GetWorldBottomPoint(*this));
    }
    const float deltaHeight = movementManager.FixedUpdate(*this, passive);
    SetSounding("in", deltaHeight < 0);
    SetSounding("out", deltaHeight > 0);
}

void LavaMeltGame::SetSounding(std::string_view sound, bool sounding) const {
    FatalitySoundPlayer::AudioEffectGroup& group = Sounds(sound);
    if (sounding) {
        group.PlayOnce();
    } else {
        group.StopAll();
    }
}

void LavaMeltGame::Finish() {
    Surface();
}

void LavaMeltGame::BurnModule::Burn(CharacterCutter& cutter, Vector3 surface) {
    // With a `cutCooldown` of 0.1, a cut at 5.0 is followed by the next in the first step after
    // 5.1.
    if (Time::PhysicsNow() - _lastCutTime <= cutCooldown) return;
    _lastCutTime = Time::PhysicsNow();
    cutter.Cut(Plane::FromNormalAndPoint(kUp, surface), effect, effectExtraTime, /*allowDisconnect=*/false);
}

}  // namespace Varkel::Kolvark
