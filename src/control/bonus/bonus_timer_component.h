#pragma once

#include "level/runtime/component_definition.h"
#include "platform/base/event.h"

namespace Varkel::Kolvark {

/// The countdown of a bonus level. It runs from the player's first move, and wins the level when it ends.
class BonusTimerComponent : public ComponentKind<BonusTimerComponent> {
    VARKEL_TYPE(BonusTimerComponent, ComponentDefinition);

    static constexpr std::string_view kTimerKey = "bonus_timer";

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        LogicConnections connections;
        /// For the death of anybody, of any team.
        float extraScorePerEnemy = 20;
        /// Seconds.
        int time = 30;

        /// The start menu has gone.
        Event<> OnMenuClose;
        Event<> OnStart;
        /// A step has passed a whole second.
        Event<> OnTick;
        /// In every step, with the share of the time that has passed.
        Event<float> OnUpdate;
        Event<> OnTimeFinish;

        void Start(const InitArgs& args) override;
        LogicConnections* Connections() override { return &connections; }

    private:
        void StartTimer();
        void Step(float progress);
        void Finish();

        int elapsedTime = 0;
    };

    /// Null in a level without one.
    static Data* GetTimer(const LevelPlayer& player);
};

}  // namespace Varkel::Kolvark
