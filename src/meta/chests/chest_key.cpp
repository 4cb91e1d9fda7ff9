/*
 * Lets the main hand pick up a key in a level and holds the pickups back from the chest progress
 * until the level is won. Keys in one level share a manager kept on the player, which counts
 * pickups and listens for the level's end. Touching a key hides it, then reports it to that
 * manager; a loss leaves the stored count as it was.
 */
#include "meta/chests/chest_key.h"

#include <algorithm>

#include "control/game_component.h"
#include "hand/hand_character.h"
#include "meta/chests/chest_progress.h"
#include "platform/physics3d/collider.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ChestKey, collectedEvent, event_keyCollected);

void ChestKey::Start(const BaseComponent::InitArgs& args) {
    _player = BaseLevelPlayer::From(*args.player);
    const AGameContext* context = _player->Context();
    if (!context || !ChestProgress::DoesCurrentLevelHaveKey(*context)) GetSceneObject().SetActive(false);
}

void ChestKey::OnTriggerEnter(Collider& other) {
    // Several parts of the hand may enter in the step that takes the key.
    if (!_player || !GetSceneObject().ActiveSelf() || other.IsTrigger()) return;
    const HandCharacter* hand = HandCharacter::TryGet(other);
    const GameComponent::Data* game = GameComponent::GetForPlayer(*_player);
    if (!hand || !game || !game->IsMainCharacter(*hand)) return;

    OnCollected();
    _player->Context()->FireAnalyticsEvent(event_keyCollected);
    KeyManager::GetKeyManager(*_player).KeyCollected();
}

void ChestKey::OnCollected() {
    collectedEvent.SpawnItem(GetTransform().Position());
    GetSceneObject().SetActive(false);
}

ChestKey::KeyManager::KeyManager(BaseLevelPlayer& player)
    : _chestProgress(ChestProgress::Get(BaseLevelPlayer::ContextOf(player))) {
    player.OnLevelFinish.Add(this, &KeyManager::LevelFinished);
}

ChestKey::KeyManager& ChestKey::KeyManager::GetKeyManager(LevelPlayer& player) {
    // Made on the first request, whether by a key or by a listener, and shared after that.
    return player.GetOrCreateExtra<KeyManager>(c_key_keyManager, BaseLevelPlayer::From(player));
}

int ChestKey::KeyManager::CurrentKeyCount() const {
    // With a maximum of 3, 2 stored and 2 collected give 3, not 4.
    return std::min(_chestProgress->maxKeyCount, _chestProgress->KeyCount() + _collectedKeyCount);
}

void ChestKey::KeyManager::KeyCollected() {
    ++_collectedKeyCount;
    onKeyCollected(CurrentKeyCount());
}

void ChestKey::KeyManager::LevelFinished(BaseLevelPlayer&, const BaseLevelPlayer::LevelFinishParams& params) {
    // SetKeyCount takes the whole total, stored keys included, rather than the pickups alone.
    if (params.success && _chestProgress) _chestProgress->SetKeyCount(CurrentKeyCount());
}

}  // namespace Varkel::Kolvark
