#pragma once

#include "core/geometry/curve.h"
#include "kits/camera/side_2d_camera.h"
#include "level/runtime/component_definition.h"

namespace Varkel {

/// Shakes the level's side camera for `time` seconds of game time, under an envelope.
class Camera2DShake : public ComponentKind<Camera2DShake> {
    VARKEL_TYPE(Camera2DShake, ComponentDefinition);

public:
    /// Any other input starts the shake, or starts it again.
    enum Input { kStop = 1 };

    class Data : public BaseComponent, public Side2DCameraModifier {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        /// Cycles a second.
        float frequency = 8;
        Vector3 amplitude{1, 0, 0};
        /// Euler degrees.
        Vector3 rotationalAmplitude = kZero;
        /// Over the shake's time, from 0 to 1.
        Curve amplitudeOverTime;
        /// Seconds.
        float time = 0;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        void UpdatePosition(const Side2DCameraUpdateArgs& args, Side2DCameraUpdateData& data) override;

    private:
        Side2DCamera* LevelCamera() const;

        Ref<LevelPlayer> _player;
        float _startTime = 0;
    };
};

}  // namespace Varkel
