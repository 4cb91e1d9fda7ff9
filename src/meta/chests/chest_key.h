#pragma once

#include <string>

#include "core/effects/reusable_reference.h"
#include "flow/levels/base_level_player.h"
#include "level/runtime/base_component.h"

namespace Varkel::Kolvark {

class ChestProgress;

/// A key for the hand to pick up. It shows only in levels that are due one, and is kept only if the level is won.
class ChestKey : public Behaviour, public IComponentExtension {
    VARKEL_TYPE(ChestKey, Behaviour);

    /// The keys picked up in one play of a level.
    class KeyManager {
    public:
        static constexpr const char* c_key_keyManager = "chst_ky_mngr";

        /// With `CurrentKeyCount`.
        Event<int> onKeyCollected;

        explicit KeyManager(BaseLevelPlayer& player);
        static KeyManager& GetKeyManager(LevelPlayer& player);

        /// What the player would hold after winning now.
        int CurrentKeyCount() const;
        void KeyCollected();
        void LevelFinished(BaseLevelPlayer& player, const BaseLevelPlayer::LevelFinishParams& params);

    private:
        int _collectedKeyCount = 0;
        Ref<ChestProgress> _chestProgress;
    };

    ReusableReference collectedEvent;
    std::string event_keyCollected = "chest_key_collected";

    /// Makes each pickup in that level call `owner->method(keyCount)`, once however often this is done.
    template <class Owner, class Method>
    static void ListenKeyCollectedEvents(LevelPlayer& level, Owner* owner, Method method) {
        KeyManager::GetKeyManager(level).onKeyCollected.Renew(owner, method);
    }

    void Start(const BaseComponent::InitArgs& args) override;
    void OnCollected();

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<BaseLevelPlayer> _player;
};

}  // namespace Varkel::Kolvark
