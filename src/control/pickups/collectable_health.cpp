/*
 * Decides shortly after the level starts whether the pickup stays visible, then waits for the main
 * hand to touch it. The check is put off twice: first by a fixed-step action, then until the game
 * data reports its start. A touch hides the object, reports the event and heals, in that order.
 */
#include "control/pickups/collectable_health.h"

#include "control/game_component.h"
#include "flow/context/a_game_context.h"
#include "flow/menus/menu_manager.h"
#include "hand/hand_character.h"
#include "platform/physics3d/collider.h"
#include "platform/reflect/describe.h"
#include "platform/services/stored_settings.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(CollectableHealth, event_healthCollected, healValue, save_lastHealthPickedUpLevel);

// The manager is created on first request and kept with the level player, so all pickups in one
// play share it.
CollectableHealth::HealthManager& CollectableHealth::HealthManager::Get(LevelPlayer& player) {
    return player.GetOrCreateExtra<HealthManager>(c_tag);
}

void CollectableHealth::Start(const BaseComponent::InitArgs& args) {
    _player = BaseLevelPlayer::From(*args.player);
    _player->GetFixedActionManager().DoTimedAction(0, nullptr, [this](bool completed) {
        if (completed) DelayedStart();
    });
}

void CollectableHealth::DelayedStart() {
    // The hand is bound to the level a frame tick after the start, which may come after the first physics step.
    GameComponent::Data* game = GameComponent::GetForPlayer(*_player);
    // Without game data there is nothing to heal, so the pickup hides.
    if (!game) return GetSceneObject().SetActive(false);
    game->NotifyOnStart([self = Ref(this)](GameComponent::Data&) {
        // The pickup may be gone by the time the game starts, hence the test.
        if (self) self->CheckPersistentHealth();
    });
}

void CollectableHealth::CheckPersistentHealth() {
    const GameComponent::Data* game = GameComponent::GetForPlayer(*_player);
    if (game->IsPersistentHealthEnabled()) {
        const int lastTaken = Engine::Get<StoredSettings>().GetInt(save_lastHealthPickedUpLevel, 0);
        const AGameContext* context = _player->Context();
        const MenuManager* flow = context ? context->GetMenuManager() : nullptr;
        // The one path that leaves the pickup visible. If the stored id equals that of the open
        // level, the heart was already taken there and execution falls through to hiding; so it
        // does without a flow controller.
        if (flow && lastTaken != flow->LastOpenedId().Value()) return;
    }
    GetSceneObject().SetActive(false);
}

void CollectableHealth::OnTriggerEnter(Collider& other) {
    // Several parts of the hand may enter in one step.
    if (!_player || !GetSceneObject().ActiveSelf() || other.IsTrigger()) return;
    const HandCharacter* hand = HandCharacter::TryGet(other);
    GameComponent::Data* game = GameComponent::GetForPlayer(*_player);
    // Other characters and loose objects pass through without using up the pickup.
    if (!hand || !game || !game->IsMainCharacter(*hand)) return;

    // Hiding comes first, so the active check above turns away another part of the hand that
    // enters later in the same step.
    OnCollected();
    // Only the report depends on a context; the healing below happens without one too.
    if (AGameContext* context = _player->Context()) context->FireAnalyticsEvent(event_healthCollected);
    game->HealthCollected(healValue);
    HealthManager::Get(*_player).HealthCollected();
}

void CollectableHealth::OnCollected() {
    GetSceneObject().SetActive(false);
}

}  // namespace Varkel::Kolvark
