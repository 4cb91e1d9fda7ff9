/*
 * Raises a figure in stages and then frightens with a lunge and a buzz, stepped by OnFrame through
 * `_state`. During the rise, UpdateProgress sets how far the clip may play, and the animator's
 * speed is eased along a curve once that point is reached. In the fear state the vibration module
 * repeats its haptic until `vibrateDuration` has passed.
 */
#include "fatalities/props/terrifying_object.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/audio/haptics.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(TerrifyingObject::VibrationModule, hapticType);
VARKEL_FIELDS(TerrifyingObject, animator, layerIndex, riseState, fearTrigger, easyOutCurve, vibrationModule,
              vibrateDuration);

namespace {

bool IsImpact(HapticPreset type) {
    switch (type) {
        case HapticPreset::LightImpact:
        case HapticPreset::MediumImpact:
        case HapticPreset::HeavyImpact:
        case HapticPreset::RigidImpact:
        case HapticPreset::SoftImpact: return true;
        default: return false;
    }
}

}  // namespace

void TerrifyingObject::VibrationModule::StartVibrate() {
    Engine::Get<Haptics>().PlayPreset(hapticType);
    // Presets that are not impacts are restarted every second.
    _vibrationLength = IsImpact(hapticType) ? Haptics::Duration(hapticType) : 1;
    _timer = _vibrationLength;
    _vibrating = true;
}

void TerrifyingObject::VibrationModule::StopVibrate() {
    Engine::Get<Haptics>().StopAll();
    _vibrating = false;
    _timer = 0;
}

void TerrifyingObject::VibrationModule::Update(float dt) {
    if (_stopOffsetTimer > 0) {
        _stopOffsetTimer -= dt;
        // The stop is handled before the repeat: StopVibrate zeroes `_timer`, so the block below
        // cannot restart the buzz in the same call.
        if (_stopOffsetTimer <= 0) StopVibrate();
    }
    if (_timer > 0) {
        _timer -= dt;
        if (_timer <= 0) StartVibrate();
    }
}

void TerrifyingObject::VibrationModule::EnsureVibrationPlay() {
    // Cancels a stop that is still counting down.
    _stopOffsetTimer = 0;
    if (!_vibrating) StartVibrate();
}

void TerrifyingObject::VibrationModule::EnsureVibrationStop() {
    // OnFrame calls this every frame once the time is up, so a countdown under way must not be
    // reset. With frames of 0.1 s, the 0.15 s run out on the second update.
    if (_vibrating && _stopOffsetTimer <= 0) _stopOffsetTimer = StopOffset;
}

void TerrifyingObject::Prepare() {
    _state = State::BeforeRise;
    // The last key's time caps the easing; an empty curve gives 0.
    _maxEasyOutCurveTime = easyOutCurve.keys.empty() ? 0 : easyOutCurve.keys.back().time;
    _vibrateTimer = 0;
}

void TerrifyingObject::UpdateProgress(float progress) {
    _maxNormalizedTime = progress;
    ResumeAnimating();
    // At full progress OnFrame stops checking the clip, which then plays to its end at normal
    // speed.
    if (std::abs(progress - 1) < 1e-5f) _state = State::AfterRise;
}

void TerrifyingObject::ResumeAnimating() {
    animator->speed = 1;
    _stopping = false;
}

void TerrifyingObject::Fear() {
    animator->SetTrigger(fearTrigger);
    _state = State::Fear;
    vibrationModule.EnsureVibrationPlay();
}

void TerrifyingObject::StopAnimating() {
    _easyOutCurveTime = 0;
    _stopping = true;
}

void TerrifyingObject::SlowAnimation() {
    // Held at the last key, so the speed stays at the curve's final value until ResumeAnimating.
    _easyOutCurveTime = std::min(_easyOutCurveTime + Time::Delta(), _maxEasyOutCurveTime);
    animator->speed = easyOutCurve.Evaluate(_easyOutCurveTime);
}

void TerrifyingObject::OnFrame() {
    switch (_state) {
        case State::Fear:
            _vibrateTimer += Time::Delta();
            if (_vibrateTimer <= vibrateDuration) {
                vibrationModule.EnsureVibrationPlay();
            } else {
                vibrationModule.EnsureVibrationStop();
            }
            vibrationModule.Update(Time::Delta());
            break;
        case State::Rise:
            // StopAnimating rewinds the easing, so it must run just once per halt; called every
            // frame, it would keep the curve at its start.
            if (!_stopping && animator->CurrentState(layerIndex).normalizedTime >= _maxNormalizedTime) StopAnimating();
            if (_stopping) SlowAnimation();
            break;
        case State::AfterRise: break;
        case State::BeforeRise:
            if (animator->CurrentState(layerIndex).IsName(riseState)) {
                _easyOutCurveTime = 0;
                _state = State::Rise;
                // The rise begins by easing to a halt, and UpdateProgress lets it go on.
                _stopping = true;
            }
            break;
    }
}

}  // namespace Varkel::Kolvark
