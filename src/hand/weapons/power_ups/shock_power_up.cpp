/*
 * Slides a weapon towards the held character while the player presses and zaps for as long as it
 * touches. One frame routine does the work: totalTime sets how far along the weapon is, and
 * totalZapTime adds up the contact. Enough contact leads to Finish, which does the damage, and a
 * lost character leads to GiveUp. Both set _isDead, which keeps later frames out.
 */
#include "hand/weapons/power_ups/shock_power_up.h"

#include "characters/body/character_cutter.h"
#include "characters/body/character_taser.h"
#include "characters/character/holdable_character.h"
#include "core/effects/a_reusable_item.h"
#include "hand/hand_character.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ShockPowerUp, weapon, secondHandModule, characterContactLocation, hipConnectPosition, springModule,
              onZapEffect, travelTime, deathTime, stunAfterApply);

void ShockPowerUp::BeginUse() {
    HideHandUntilTheEnd();  // The scene's own arm comes in, and the figure hangs where it is held.
    secondHandModule.Init(Helper().GetTransform(), *weapon);
    nUpdate.Stop();
    nUpdate = Frames().DoRoutine([this] { NUpdate(); });
    characterTaser = CharacterTaser::GetOrCreate(Victim());
}

void ShockPowerUp::RiseEnd() {
    HoldableCharacter& character = Victim();
    Hand().SetSpringModeEnabled(true);
    springModule.Enable(character.bodyReferences.Hip(), hipConnectPosition->Position());
    CharacterCutter::GetOrCreate(character).SwitchToCutMode(this, /*showBones=*/true);
    ShowHint(true);
}

void ShockPowerUp::NUpdate() {
    if (_isDead) return;
    if (IsCharacterLost()) return GiveUp();
    springModule.Update();
    // With a travelTime of 2, a totalTime of 1 puts the weapon halfway; contact needs more than 2.
    // travelTime must be above zero.
    const float contact = totalTime / travelTime;
    const Vector3 local = Lerp(secondHandModule.startPos, characterContactLocation, Clamp01(contact));
    weapon->SetPosition(secondHandModule.LocalToWorld(local));
    if (contact > 1) {
        __zap();
        // Lifting the finger does not take this back, so several short touches add up.
        totalZapTime += Time::Delta();
    } else {
        __unzap();
    }
    // The clamp drops time pressed beyond arrival: with a travelTime of 1, a totalTime of 3 falls
    // to just under 1, and the next frame is out of contact.
    if (Pressed()) {
        totalTime += Time::Delta();
    } else {
        // The taser leaves the character at once and slides back at the speed it came.
        totalTime = Clamp(totalTime, 0.f, travelTime) - Time::Delta();
    }
    if (totalZapTime > deathTime) Finish();
}

void ShockPowerUp::Finish() {
    ShowHint(false);
    _isDead = true;
    nUpdate.Stop();
    springModule.Disable();
    Hand().ReleaseObject();
    weapon->GetSceneObject().SetActive(false);
    FinishUsing();
    // The weapon is in contact when the time runs out and no further frame will come, so the zap
    // is ended here.
    __unzap();

    Victim().Damage(1);
    if (Victim().IsDead()) return;  // Keeps its bones showing.
    CharacterCutter::GetOrCreate(Victim()).SwitchToNormalMode(this);
    LetGo(stunAfterApply);
}

/// Whatever took the character, there is nobody left to zap.
void ShockPowerUp::GiveUp() {
    ShowHint(false);
    _isDead = true;
    nUpdate.Stop();
    springModule.Disable();
    __unzap();
    // Someone still there and alive is taken out of the cut mode that RiseEnd may have set.
    if (HasCharacter() && !Victim().IsDead()) CharacterCutter::GetOrCreate(Victim()).SwitchToNormalMode(this);
    Hand().ReleaseObject();
    FinishUsing();
}

void ShockPowerUp::__zap() {
    // Called on each frame of contact, but the exchange lets the first through alone, so the
    // effect starts once per touch. __unzap mirrors this.
    if (std::exchange(_zapped, true)) return;
    characterTaser->MakeInsideOut(true);
    if (onZapEffect) onZapEffect->Play();
}

void ShockPowerUp::__unzap() {
    if (!std::exchange(_zapped, false)) return;
    characterTaser->MakeInsideOut(false);
    if (onZapEffect) onZapEffect->Stop();
}

}  // namespace Varkel::Kolvark
