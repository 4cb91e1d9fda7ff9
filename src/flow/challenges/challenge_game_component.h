#pragma once

#include "core/scheduling/action_manager.h"
#include "level/runtime/component_definition.h"
#include "platform/base/event.h"

namespace Varkel {

class BaseLevelPlayer;

/// Runs a challenge level's countdown and notices when its whole challenge total has been reached. Ending the level on
/// either is up to the level's links.
class ChallengeGameComponent : public ComponentKind<ChallengeGameComponent> {
    VARKEL_TYPE(ChallengeGameComponent, ComponentDefinition);

    enum Output { kTimerEnded, kAllChallengesCompleted };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        /// Seconds; 0 or less for no countdown.
        float timeLimit = 0;
        bool startTimerOnStart = false;

        /// With the seconds that have passed.
        Event<Data&, float> OnTimerUpdated;
        /// The countdown ran out; stopping it raises nothing.
        Event<Data&> OnTimerEnded;
        Event<Data&> onAllChallengesCompleted;

        bool TimerEnabled() const { return timeLimit > 0; }
        /// The time that the level began with; it does not count down.
        float LeftTime() const { return _leftTime; }

        void Start(const InitArgs& args) override;
        LogicConnections* Connections() override { return &_connections; }

        void StartTimer();
        void StopTimer() { _timerAction.Stop(); }
        /// Starts the countdown, if there is one and it is not running.
        void LevelStarted();

    private:
        void OnChallengeChange(BaseLevelPlayer& player, int challenge);

        LogicConnections _connections;
        ActionManager::Action _timerAction;
        float _leftTime = 0;
    };

    /// Null in a level that is no challenge.
    static Data* GetFromPlayer(const LevelPlayer& player);
};

}  // namespace Varkel
