#pragma once

#include "core/scheduling/routine_manager.h"
#include "fatalities/modules/grab_body_part_with_hand.h"
#include "fatalities/stations/beast_tearing.h"

namespace Varkel {
class MeshCollider;
}

namespace Varkel::Kolvark {

/// A demon squats behind a bed of spikes. The hand tears the stretched character's limbs off with taps; the demon
/// takes the torso, slams it down and spears it, then dances. It works once.
class Demon : public BeastTearing {
    VARKEL_TYPE(Demon, BeastTearing);

public:
    using DemonModule = BeastModule;

    /// Buzzes when a body hits the spikes, at most four times and not more often than every 0.4 seconds.
    class Harrow : public Behaviour {
        VARKEL_TYPE(Harrow, Behaviour);

    public:
        Ref<AReusableItem> vibration;
        bool disable = false;
        int Vibrations() const { return static_cast<int>(_vibrateCount); }

    private:
        void OnCollisionEnter(const Collision& collision) override;

        float _lastVibrationTime = -kInfinity;
        float _vibrateCount = 0;
    };

    GrabBodyPartWithHand grabModule;
    HoldModule holdModule;
    DemonModule demonModule;
    /// Seconds from the finish to the kill.
    float characterKillDelay = 1;
    /// The station's body, which is not convex while it runs.
    Ref<MeshCollider> col;
    Ref<Transform> afterHandPos;
    bool oneTime = true;
    Ref<AReusableItem> harrowVibration;
    Ref<SceneObject> harrow;

    Demon() : BeastTearing("Demon") {}

    bool IsSpent() const override { return oneTime && _isFinished; }

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override;
    void StartFatality() override;
    void FinishFatality() override;
    void OnResistEnd() override;

    void OnHit() override;
    void Kill();
    void AfterEndSequence();
    /// Plays `sound` when the beast's clip passes each of `cues`, as shares of its length; stops after the last when
    /// `stopAtLast`.
    RoutineManager::Routine PlayAtCues(std::vector<float> cues, std::string_view sound, bool stopAtLast);

    RoutineManager::Routine _attackSoundsRoutine, _danceSoundsRoutine;
};

}  // namespace Varkel::Kolvark
