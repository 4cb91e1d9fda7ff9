#pragma once

#include <vector>

#include "fatalities/station.h"

namespace Varkel::Kolvark {

/// A row of doors. The hand keeps its character and is driven along the row, the legs dragged behind; each tap
/// smashes the character through the next door, and after the last one it is dead. It works once.
class Bully : public Station {
    VARKEL_TYPE(Bully, Station);

public:
    enum class Mode { Start, Hit, Break, Complete };

    /// Drives the hand and pulls the legs after it.
    struct HoldModule {
        VARKEL_RECORD(HoldModule);

        Ref<Transform> rightLegPos;
        Ref<Transform> leftLegPos;
        Ref<Transform> handPos;
        float pullFactor = 8;
    };

    /// Counts the taps.
    struct HitModule {
        VARKEL_RECORD(HitModule);

        /// Doors to smash.
        int tapCount = 3;
        /// Seconds before the first tap counts.
        float hitCooldown = 0.3f;
    };

    HoldModule holdModule;
    HitModule hitModule;
    /// In order. The first child of each is its intact look, the second its broken leaf.
    std::vector<Ref<Transform>> doors;
    /// Euler angles the broken leaf turns to.
    Vector3 goal = kZero;

    Bully() : Station("IceGunMachine") {}

    bool IsSpent() const override { return _mode == Mode::Complete; }
    Mode CurrentMode() const { return _mode; }
    int CurrentTapCount() const { return _currentTapCount; }
    /// Each tap smashes the door at the count, so there must be a door for every tap.
    void OnAfterDeserialize() const;

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void FUpdate() override;
    void StartGame();
    void TapStep();
    void Hit();
    void TurnLeaf();
    void FinishGame();

    Mode _mode = Mode::Start;
    int _currentTapCount = 0;
    float _temphitCooldown = 0;
    bool _canHit = false;
    bool _canHold = false;
    bool _handWasKinematic = false;
    Ref<Transform> _lastLeaf;
};

}  // namespace Varkel::Kolvark
