#pragma once

#include "platform/animation/animator_id.h"
#include "platform/audio/haptic_preset.h"
#include "platform/math/animation_curve.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class Animator;
}

namespace Varkel::Kolvark {

/// A scary figure that a machine raises only as far as its progress allows, easing to a halt in between, and that
/// frightens the character with a lunge and a buzz.
class TerrifyingObject : public Behaviour {
    VARKEL_TYPE(TerrifyingObject, Behaviour);

public:
    enum class State { BeforeRise, Rise, AfterRise, Fear };

    /// Buzzes again each time its haptic has run out, until it is told to stop.
    class VibrationModule {
        VARKEL_RECORD(VibrationModule);

    public:
        /// Seconds that the buzz goes on after it is told to stop.
        static constexpr float StopOffset = 0.15f;

        HapticPreset hapticType = HapticPreset::MediumImpact;

        void StartVibrate();
        void StopVibrate();
        /// The module's step, with the frame time.
        void Update(float dt);
        void EnsureVibrationPlay();
        void EnsureVibrationStop();
        bool Vibrating() const { return _vibrating; }

    private:
        float _vibrationLength = 0;
        float _timer = 0;
        float _stopOffsetTimer = 0;
        bool _vibrating = false;
    };

    Ref<Animator> animator;
    int layerIndex = 0;
    AnimatorId riseState;
    AnimatorId fearTrigger;
    /// The animator's speed by seconds of easing; its last key ends the easing.
    AnimationCurve easyOutCurve;
    VibrationModule vibrationModule;
    /// Seconds of buzzing after the fright starts.
    float vibrateDuration = 0;

    void Prepare();
    /// Lets the rise play on to this share of its clip.
    void UpdateProgress(float progress);
    void Fear();
    void StopAnimating();
    void SlowAnimation();
    State GetState() const { return _state; }

private:
    void OnFrame() override;
    void ResumeAnimating();

    State _state = State::BeforeRise;
    bool _stopping = false;
    float _maxNormalizedTime = 0;
    float _maxEasyOutCurveTime = 0;
    float _easyOutCurveTime = 0;
    float _vibrateTimer = 0;
};

}  // namespace Varkel::Kolvark
