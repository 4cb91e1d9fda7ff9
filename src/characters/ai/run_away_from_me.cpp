/*
 * Decides whether the hand's danger zone is on. Remote values are read at creation, the level
 * number is checked when the hand starts, and `SetForceEnabled` can override the result at any
 * time. Each of these ends in `UpdateZone`, which alone switches the zone.
 */
#include "characters/ai/run_away_from_me.h"

#include "characters/ai/holdable_influencer.h"
#include "control/level_period.h"
#include "flow/context/a_game_context.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(RunAwayFromMe, character, characterDetector, warningEffect, effectOffsetFromHead, remoteConfigKey,
              startingLevel, enabledByDefault);
VARKEL_FIELDS(RunAwayFromMe::RunAwayRemoteConfigKey, startingLevelToEscape, characterEscapingBehaviour);
VARKEL_FIELDS(RunAwayFromMe::TargetDetector);

void RunAwayFromMe::OnCreate() {
    // The default goes in as 0 or 1, and any other number than 0 turns fleeing on.
    enabledByDefault = Grindle::GetRemoteInt(remoteConfigKey.characterEscapingBehaviour, enabledByDefault) != 0;
    startingLevel = GetRemoteLevelIndex(remoteConfigKey.startingLevelToEscape, startingLevel);
    // Switches the zone off for now, because there is no detector before the hand starts.
    UpdateZone();
    character->NotifyOnStart([this](HandCharacter&) { OnHandStarted(); });
}

void RunAwayFromMe::OnHandStarted() {
    const AGameContext* context = Player().Context();
    const std::optional<int> number = context ? context->LastOpenedLevelNumber() : std::nullopt;
    // Level numbers count from 1 and `startingLevel` from 0: number 5 gives 4, which is enough for
    // a `startingLevel` of 4. Without a number, `enabledByDefault` decides alone.
    _isEnabled = enabledByDefault && (!number || *number - 1 >= startingLevel);
    _detector = characterDetector->GetSceneObject().AddComponent<TargetDetector>();
    _detector->Init(*this);
    // Must follow the creation of `_detector`, which `UpdateZone` requires. A force set earlier
    // takes effect here.
    UpdateZone();
}

void RunAwayFromMe::SetForceEnabled(bool value) {
    _forcedEnabled = value;
    UpdateZone();
}

BaseLevelPlayer& RunAwayFromMe::Player() const {
    return character->Player();
}

void RunAwayFromMe::UpdateZone() {
    characterDetector->SetEnabled(_detector && (_isEnabled || _forcedEnabled));
}

void RunAwayFromMe::TargetDetector::OnTriggerEnter(Collider& other) {
    // Called before the mode check so that the detector hears of each collider, even when no
    // warning follows.
    const HoldableCharacter* added = Detector.OnTriggerEnter(other);
    if (!added || added->CurrentMode() != HoldableCharacter::Mode::Normal) return;
    _runAwayFromMe->warningEffect.SpawnItem(added->bodyReferences.Head().Position() +
                                            _runAwayFromMe->effectOffsetFromHead);
}

}  // namespace Varkel::Kolvark
