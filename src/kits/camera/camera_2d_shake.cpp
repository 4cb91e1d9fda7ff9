/*
 * Adds itself to the side camera's modifiers on input and from then on adds a sine offset to each
 * position update, until its time is up or it is stopped. The camera is looked up at each use, and
 * without one the input does nothing.
 */
#include "kits/camera/camera_2d_shake.h"

#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(Camera2DShake, frequency, amplitude, rotationalAmplitude, amplitudeOverTime, time);

void Camera2DShake::Data::Start(const InitArgs& args) {
    _player = args.player;
    amplitudeOverTime.EnsureInit();
}

Side2DCamera* Camera2DShake::Data::LevelCamera() const {
    return _player ? ACameraController::FindOrCreateForLevel<Side2DCamera>(*_player) : nullptr;
}

Value Camera2DShake::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    Side2DCamera* camera = LevelCamera();
    if (!camera) return {};
    if (index == kStop) {
        camera->Modifiers().Remove(*this);
    } else {
        camera->Modifiers().Add(*this);
        // A repeated start resets the clock, so both the wave and the envelope begin again.
        _startTime = Time::Now();
    }
    return {};
}

void Camera2DShake::Data::UpdatePosition(const Side2DCameraUpdateArgs&, Side2DCameraUpdateData& data) {
    const float t = Time::Now() - _startTime;
    // A shake without length is over at once; its envelope at 0 / 0 would put the camera nowhere.
    if (t > time || !(time > 0)) {
        if (Side2DCamera* camera = LevelCamera()) camera->Modifiers().Remove(*this);
        return;
    }
    // The factor is 2 pi, which makes frequency count whole cycles: at 8 a second, the first peak
    // comes after 1/32 second.
    const float f = amplitudeOverTime.Evaluate(t / time) * std::sin(t * frequency * 6.2831855f);
    data.effectOffset += amplitude * f;
    data.effectEulerRotation += rotationalAmplitude * f;
}

}  // namespace Varkel
