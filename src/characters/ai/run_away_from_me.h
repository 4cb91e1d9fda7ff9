#pragma once

#include <string>

#include "characters/character/character_detector.h"
#include "core/effects/reusable_reference.h"

namespace Varkel::Kolvark {

class HoldableInfluencer;

/// Switches the hand's danger zone by remote values and the level number, and warns over the heads of those it meets.
class RunAwayFromMe : public Component {
    VARKEL_TYPE(RunAwayFromMe, Component);

    /// The names of the remote values that override `startingLevel` (counted from 1 there) and `enabledByDefault`.
    struct RunAwayRemoteConfigKey {
        VARKEL_RECORD(RunAwayRemoteConfigKey);

        std::string startingLevelToEscape;
        std::string characterEscapingBehaviour;
    };

    /// Sits on the zone's object.
    class TargetDetector : public Behaviour {
        VARKEL_TYPE(TargetDetector, Behaviour);

        CharacterDetector Detector;

        void Init(RunAwayFromMe& runAwayFromMe) { _runAwayFromMe = runAwayFromMe; }

    protected:
        void OnTriggerEnter(Collider& other) override;
        void OnTriggerExit(Collider& other) override { Detector.OnTriggerExit(other); }

    private:
        Ref<RunAwayFromMe> _runAwayFromMe;
    };

    Ref<HandCharacter> character;
    /// The danger zone.
    Ref<HoldableInfluencer> characterDetector;
    ReusableReference warningEffect;
    Vector3 effectOffsetFromHead = kZero;
    RunAwayRemoteConfigKey remoteConfigKey;
    /// The index of the first level in which enemies flee.
    int startingLevel = 0;
    bool enabledByDefault = false;

    /// A carried weapon forces the zone on while it is out.
    bool ForceEnabled() const { return _forcedEnabled; }
    void SetForceEnabled(bool value);
    BaseLevelPlayer& Player() const;

protected:
    void OnCreate() override;

private:
    void OnHandStarted();
    void UpdateZone();

    Ref<TargetDetector> _detector;
    bool _isEnabled = false;
    bool _forcedEnabled = false;
};

}  // namespace Varkel::Kolvark
