#include "fatalities/pools/lava_melt_game.h"

#include "characters/body/character_cutter.h"
#include "hand/hand_character.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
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
    HoldableCharacter& character = Victim();
    _mode = CharacterCutter::GetOrCreate(character);
    _mode->SwitchToCutMode(this, /*showBones=*/true);
    Helper().SetActive(*this, true);

    // It has to sink through the pool's rim and the ground.
    for (const Muscle& muscle : character.ragdoll->puppet->Muscles()) {
        for (Collider* collider : muscle.body->GetComponents<Collider>()) collider->SetEnabled(false);
    }
    Hand().Body().SetKinematic(true);
    character.PlayFace(character.faceAnimationModule.cry2);
    movementManager.Start(*this);
    endSequence.GameStarted();
    character.SwitchMode(HoldableCharacter::Mode::Carried);
    _startTime = Time::PhysicsNow();
    ShowHint(true);
}

void LavaMeltGame::Dip() {
    const bool passive = Time::PhysicsNow() - _startTime <= initialCooldown;
    if (!passive && movementManager.ControlsTouched()) {
        burnModule.Burn(*_mode, movementManager.GetWorldBottomPoint(*this));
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
    const Vector3 halfway = movementManager.GetWorldBottomPoint(*this) + kUp * (movementManager.movementRange / 2);
    Hand().Body().SetKinematic(false);
    HandBack({halfway, GetTransform().Rotation()});

    std::exchange(_mode, nullptr)->FinishGame(this);
    Hand().ReleaseObject();
    Victim().Die(/*deactivate=*/true);
    ForgetCharacter();
    ShowHint(false);
}

void LavaMeltGame::BurnModule::Burn(CharacterCutter& cutter, Vector3 surface) {
    if (Time::PhysicsNow() - _lastCutTime <= cutCooldown) return;
    _lastCutTime = Time::PhysicsNow();
    cutter.Cut(Plane::FromNormalAndPoint(kUp, surface), effect, effectExtraTime, /*allowDisconnect=*/false);
}

}  // namespace Varkel::Kolvark
