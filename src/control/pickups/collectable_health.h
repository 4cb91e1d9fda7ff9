#pragma once

#include <string>

#include "flow/levels/base_level_player.h"
#include "level/runtime/base_component.h"
#include "platform/base/event.h"

namespace Varkel::Kolvark {

/// A heart for the hand to fly into, placed where the hand's wounds carry over from level to level. It heals the
/// hand and hides. Without carried-over wounds it hides at once.
class CollectableHealth : public Behaviour, public IComponentExtension {
    VARKEL_TYPE(CollectableHealth, Behaviour);

public:
    /// The hearts taken in one play of a level.
    class HealthManager {
    public:
        /// Its key among the level player's extras.
        static constexpr const char* c_tag = "healthManager";

        Event<> onHealthCollected;

        static HealthManager& Get(LevelPlayer& player);
        void HealthCollected() {}
    };

    std::string event_healthCollected = "health_collected";
    /// Health given to the hand.
    float healValue = 0;
    /// The level whose heart was last taken, by packed id.
    std::string save_lastHealthPickedUpLevel = "hlt_pckd_lvl";

    void Start(const BaseComponent::InitArgs& args) override;
    /// Hides the pickup.
    void OnCollected();

private:
    void OnTriggerEnter(Collider& other) override;
    void DelayedStart();
    void CheckPersistentHealth();

    Ref<BaseLevelPlayer> _player;
};

}  // namespace Varkel::Kolvark
