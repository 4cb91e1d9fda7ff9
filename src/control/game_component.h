#pragma once

#include <string>

#include "control/level_tuning.h"
#include "flow/levels/base_level_player.h"
#include "flow/levels/level_id.h"
#include "flow/telemetry/telemetry_module.h"
#include "hand/camera/hand_follow_camera_component.h"
#include "level/runtime/component_definition.h"

namespace Varkel {
class ItemSet;
}

namespace Varkel::Kolvark {

class BaseCarryWeapon;
class Controls;
class HandCharacter;
class KolvarkGameContext;
class MiniGameHelper;

/// Controls the level that it is in: its start, the player's input, and winning and losing.
class GameComponent : public ComponentKind<GameComponent> {
    VARKEL_TYPE(GameComponent, ComponentDefinition);

    static constexpr std::string_view kKey = "zk_gc";

    enum class LevelType { Standart, Bonus };
    /// Each is asked once, a frame after the start: for a component of the hand's object, and for its follow camera.
    enum Output { kHand, kCamera };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        using LevelReward = Kolvark::LevelReward;
        using LevelRunAwayRemoteSpeed = Kolvark::LevelRunAwayRemoteSpeed;

        /// Outlives levels, so that a level that is retried counts as started once.
        class LevelFinishEventTracker {
        public:
            static LevelFinishEventTracker& Shared() { return Engine::Get<LevelFinishEventTracker>(); }

            /// These say whether anything was sent.
            bool SendStartEvent(const Data& game, LevelId levelId, TelemetryModule& telemetry);
            bool SendEndEvent(const Data& game, LevelId levelId, bool success, TelemetryModule& telemetry);

        private:
            std::optional<LevelId> _playing;
        };

        LogicConnections connections;
        LevelReward rewardModule;
        LevelRunAwayRemoteSpeed runAwayRemoteSpeedModule;
        Ref<Controls> controlsRes;
        /// The level is won when this team has died out.
        int enemyTeam = 1;
        std::string event_bonusLevelStarted = "bonus_started";
        std::string event_bonusLevelEnded = "bonus_completed";
        LevelType levelType = LevelType::Standart;

        Event<> onHealthCollected;
        /// The hand and the camera are bound. `NotifyOnStart` also serves those who come late.
        Event<Data&> onStart;
        /// The first press after the start menu has gone.
        Event<> onPlayerStartMove;
        /// Asked on a win. Whoever answers true calls `PlayCloseLevelSequence` when its sequence is over.
        Query<bool(HandCharacter&)> handleEndSequence;

        void Start(const InitArgs& args) override;
        void End() override;
        LogicConnections* Connections() override { return &connections; }
        void NotifyOnStart(std::function<void(Data&)> action);

        BaseLevelPlayer& Player() const { return BaseLevelPlayer::From(BaseComponent::Player()); }
        Controls& GetControls() const;
        /// These two are null until `onStart`.
        HandFollowCameraComponent::Data* GetCamera() const { return _camera.Get(); }
        HandCharacter* Hand() const;
        bool IsMainCharacter(const HandCharacter& hand) const { return Hand() == &hand; }
        /// The highest index of a level that the player has opened.
        int MaxReachedLevel() const { return _maxReachedLevel; }
        bool HasPlayerMoved() const { return _firstInputReceived; }

        /// Whether the finger steers the hand. Switching it off clears the hand's input.
        bool StandartGameplayEnabled() const { return _standartGameplay; }
        void SetStandartGameplayEnabled(bool enabled);

        /// Only the first of these two in a level counts.
        void WinGameDirect();
        void LooseGame();
        /// Finishes a won level, or brings up the fail menu.
        void PlayCloseLevelSequence(bool success);

        /// Whether the hand has health and a hold timer in this level.
        bool HandStatusEnabled() const;
        /// Whether the hand's wounds carry over into the next level.
        bool IsPersistentHealthEnabled() const;
        void HealthCollected(float value);
        void FillCharacterHealth();
        /// Applies newly bought upgrades.
        void UpdateHandStatus();
        /// What holding a character for too long costs the hand; false and 0 without a hand.
        bool TryGetCharacterReleaseDamage(float& damage) const;

        void EquipWeapon(BaseCarryWeapon& weapon);
        /// Does nothing unless the hand's power-ups come from `set`.
        void ShowOffWeapon(ItemSet& set, int itemId);

    private:
        /// These are null for a level that is played without the game around it.
        KolvarkGameContext* Context() const;
        MenuManager* Flow() const;
        std::optional<int> LevelIndex() const;
        LevelId CurrentLevelId() const;

        void UpdateCurrentLevel();
        void OnTapToPlay();
        void StartMusic() const;
        void LateStart();
        void BindHand();
        void UpdateRemoteConfig();
        void SteerHand();
        void OnTeamDie(int team);
        void OnStationChanged(const Ref<MiniGameHelper>&) { WinGameDirect(); }
        void OnHandDamaged(HandCharacter& hand);
        void ShowFailMenu() const;
        void LevelFinished(BaseLevelPlayer& player, const BaseLevelPlayer::LevelFinishParams& params);

        TelemetryModule _telemetryModule;
        Ref<Controls> _controls;
        Ref<HandCharacter> _character;
        Ref<HandFollowCameraComponent::Data> _camera;
        int _maxReachedLevel = 0;
        bool _startMenuPassed = false;
        bool _firstInputReceived = false;
        bool _standartGameplay = false;
        bool _finishSequenceInitiated = false;
    };

    /// Null in a level without one.
    static Data* GetForPlayer(const LevelPlayer& player);
    /// That of the level now played; null between levels too.
    static Data* Current(const MenuManager& flow);
};

}  // namespace Varkel::Kolvark
