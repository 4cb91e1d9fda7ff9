/*
 * Adds a timed swing to the camera: `Play` puts the effect on the rig, which then asks it for a
 * local pose until it reports that it has finished.
 */
#include "control/camera/camera_shake_effect.h"

#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(CameraShakeEffect, lifeTime, amplitudeOverLifeTime, frequency, amplitude, angularAmplitude);

void CameraShakeEffect::Play(LevelPlayer& player) {
    _player = player;
    if (auto* rig = CameraController::FindOrCreateForLevel<CameraController>(player)) rig->AddEffect(*this);
}

Pose CameraShakeEffect::UpdateLocalDelta(float time, bool& finished) {
    // A life time of zero or less finishes here, before the division below.
    finished = !_player || time > lifeTime || lifeTime <= 0;
    if (finished) {
        _player = nullptr;
        return {};
    }
    // At a frequency of 8, the first peak comes after 1/32 second, where the sine's argument is
    // pi/2.
    const float swing = amplitudeOverLifeTime.Evaluate(time / lifeTime) * std::sin(frequency * time * 2 * kPi);
    return {amplitude * swing, Euler(angularAmplitude * swing)};
}

}  // namespace Varkel::Kolvark
