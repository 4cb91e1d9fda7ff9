#pragma once

#include "control/camera/camera_controller.h"
#include "platform/math/animation_curve.h"

namespace Varkel::Kolvark {

/// Shakes the camera for a while. Whoever wants a shake keeps one of these as a tuning field.
class CameraShakeEffect : public CameraController::ICameraEffect {
    VARKEL_RECORD(CameraShakeEffect);

    virtual ~CameraShakeEffect() = default;

    /// Seconds of game time.
    float lifeTime = 0;
    /// The strength over that time, taken from 0 to 1.
    AnimationCurve amplitudeOverLifeTime;
    /// Swings a second.
    float frequency = 8;
    /// The camera's offset and its Euler degrees at full strength.
    Vector3 amplitude{1, 0, 0};
    Vector3 angularAmplitude = kZero;

    /// It ends early with the level.
    void Play(LevelPlayer& player);
    Pose UpdateLocalDelta(float time, bool& finished) override;

private:
    Ref<LevelPlayer> _player;
};

}  // namespace Varkel::Kolvark
