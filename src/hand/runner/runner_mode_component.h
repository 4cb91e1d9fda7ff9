#pragma once

#include "control/camera/camera_controller.h"
#include "control/game_component.h"
#include "kits/runner/runner_camera_component.h"

namespace Varkel::Kolvark {

class RunnerCharacter;

/// Makes its level a run: the hand follows a road, steered only sideways, with the runner camera behind it.
class RunnerModeComponent : public ComponentKind<RunnerModeComponent> {
    VARKEL_TYPE(RunnerModeComponent, ComponentDefinition);

    /// Above the hand's own camera, below a station's.
    static constexpr int kPriority = 1;

    /// Each is asked once. The camera may be left out.
    enum Output { kHand, kCamera, kRoad };

    class Data : public BaseComponent, public CameraController::ICameraUpdater {
        VARKEL_TYPE(Data, BaseComponent);

        LogicConnections connections;

        void Start(const InitArgs& args) override;
        void End() override;
        LogicConnections* Connections() override { return &connections; }

        int Priority() const override { return kPriority; }
        void Update(Pose& pose) override;
        /// The hand on the road.
        const Transform* Chased() const override;

    private:
        void LateStart();
        void OnGameStart();
        void UpdateInput() const;

        Ref<GameComponent::Data> _game;
        Ref<RunnerCharacter> _character;
        Ref<RunnerCameraComponent::Data> _camera;
        Ref<CameraController> _rig;
        bool _levelStarted = false;
    };
};

}  // namespace Varkel::Kolvark
