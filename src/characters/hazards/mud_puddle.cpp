/*
 * Watches, through the player's fixed routine manager, for a carried character in the puddle, and
 * keeps mud effects at its hip. _character is whoever is in the puddle now, while _muddied
 * outlasts the exit so that the effects can follow until they run out. As long as a character is
 * inside, its carrier's hold duration is renewed in each step.
 */
#include "characters/hazards/mud_puddle.h"

#include "core/effects/a_reusable_item.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "hand/status/hand_status_module.h"
#include "meta/quests/quest_progress.h"
#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

/// As a share of the state's length.
constexpr float kFade = 0.5f;

}  // namespace

VARKEL_FIELDS(MudPuddle, mudOnCharacterEffect, mudDrippleEffect, characterTouchSoundEffect, animator, still, wave,
              disturbed, heavilyDisturbed, mudEffectsDuration);

void MudPuddle::Start(const BaseComponent::InitArgs& args) {
    args.player->GetFixedRoutineManager().DoRoutine([this] { FUpdate(); });
    animator->Play(wave);
}

void MudPuddle::FUpdate() {
    // Goes first: it drops a character that has lost its carrier, which the next line
    // dereferences.
    Track();
    if (_character) _character->Carrier()->StatusModule().RenewHoldDuration();
    if (_effects) UpdateEffects();
}

void MudPuddle::Track() {
    if (!_character) {
        if (HoldableCharacter* carried = _holdablesDetector.FindCarried()) CharacterEntered(*carried);
    } else if (!_character->Carrier() || !_holdablesDetector.Lists(*_character)) {
        CharacterExited();
    }
}

void MudPuddle::CharacterEntered(HoldableCharacter& character) {
    _character = _muddied = character;
    animator->CrossFade(disturbed, kFade);
    const Vector3 hip = character.ragdoll->HipPosition();
    // Whoever enters while earlier mud still drips takes over the running effects, with the timer
    // back at zero.
    if (!_effects) _effects = EffectPair{{mudOnCharacterEffect.SpawnItem(hip), mudDrippleEffect.SpawnItem(hip)}};
    _effects->timer = 0;
    _touchSound = characterTouchSoundEffect.SpawnItem(kZero, &GetTransform());
    QuestProgress::Report(character.Player(), {"mud_enemy", 1});
}

void MudPuddle::CharacterExited() {
    _character = nullptr;
    animator->CrossFade(wave, kFade);
    if (_touchSound) _touchSound->Stop();
    _touchSound = nullptr;
}

void MudPuddle::UpdateEffects() {
    // Time counts from the exit: with a duration of 3 the mud lasts about 3 seconds after leaving,
    // but death ends it at once, inside or out.
    if (!_character) _effects->timer += Time::PhysicsDelta();
    const bool over = _effects->timer > mudEffectsDuration || _muddied->IsDead();
    for (const Ref<AReusableItem>& item : _effects->items) {
        if (!item) continue;
        item->GetTransform().SetPosition(_muddied->ragdoll->HipPosition());
        if (over) item->Stop();
    }
    if (over) _effects.reset();
}

}  // namespace Varkel::Kolvark
