#pragma once

#include <array>

#include "core/effects/reusable_reference.h"
#include "fatalities/modules/rigidbody_dragger.h"
#include "fatalities/single_character_fatality.h"

namespace Varkel {
class ConfigurableJoint;
class ParticleEffect;
}  // namespace Varkel

namespace Varkel::Kolvark {

class TearingOffLimbs;

/// Pins the character by the head, and while the player holds, the hand pulls a limb picked at random toward its
/// tear point until it comes off. A pull let go of starts over. The fourth limb kills the character.
class TearingOffLimbs : public SingleCharacterFatality {
    VARKEL_TYPE(TearingOffLimbs, SingleCharacterFatality);

public:
    class TearingModule;

    /// Marks a limb that is still on: the module turns it into a target while its detectors are enabled.
    class HandDetector : public Behaviour {
        VARKEL_TYPE(HandDetector, Behaviour);

    public:
        TearingModule* module = nullptr;
        /// The point toward which it is pulled.
        Ref<Transform> targetPos;
        bool isCollided = false;
        Ref<Rigidbody> body;
        Ref<AReusableItem> indicatorEffect;

    private:
        void OnFrame() override;
    };

    class TearingModule {
        VARKEL_RECORD(TearingModule);

    public:
        /// How loose the limb's joints are: the joint below it while it is targeted, its own and that one while it is
        /// pulled, and all three at rest. A pull held this many seconds without a break tears it off.
        struct JointProperties {
            VARKEL_RECORD(JointProperties);
            float jointBreakTime = 0;
            float parentTearLimit = 0;
            float tearLimit = 0;
            float baseLimit = 0;
        };

        Ref<Transform> headPose;
        Ref<Transform> rightHandTearPos, leftHandTearPos, rightLegTearPos, leftLegTearPos;
        ReusableReference indicatorEffect;
        /// Spawned where a limb comes off.
        ReusableReference cuttingEffect;
        /// Tells the player to hold while a limb is targeted.
        Ref<AReusableItem> holdEffect;
        /// Where the hand is put at the start.
        Ref<Transform> handCharacterBaseTransform;
        Ref<AReusableItem> vibration;
        JointProperties springJointProperties;
        /// The speed of a pulled limb toward its tear point, and how hard the hand follows the limb.
        float tearVelocityFactor = 0;
        float handTearVelocityFactor = 0;
        float timeToPlaceCharacter = 0;
        /// Holds the head.
        RigidbodyDragger dragger;
        Ref<ParticleEffect> leftEyeTears, rightEyeTears;

        bool TearEffectsPlaying() const { return _tearEffectsPlaying; }
        int BrokenLimbs() const { return _brokenLimbCounter; }
        /// The limb being pulled, or null between two.
        Rigidbody* TargetedLimb() const;

        void Init(TearingOffLimbs& station);
        void HoldHead() const;
        void Tear();
        void SetCrying(bool crying);

    private:
        void AddDetector(Rigidbody& limb, Transform& tearPoint);
        void TargetRandomLimb();
        void Target(HandDetector& detector);
        void BreakOff();
        void EnableDetectors(bool enabled);
        void Pulling();
        void LettingGo();

        TearingOffLimbs* tearingOffLimbs = nullptr;
        Ref<Transform> _bodyPartTargetPosition;
        float _startTime = 0;
        std::vector<Ref<HandDetector>> handDetectors;
        Ref<HandDetector> _currentDetector;
        /// The joint below the targeted limb, its own and its root; empty between limbs.
        std::array<Ref<ConfigurableJoint>, 3> joints;
        bool _hasJoints = false;
        bool _cekmePlaying = false, _birakmaPlaying = false, _tearEffectsPlaying = false;
        int _brokenLimbCounter = 0;
    };

    TearingModule tearingModule;

    TearingOffLimbs() : SingleCharacterFatality("TearingOffLimbs") {}

    /// Its scene never reports an end, so it stays started: it works once.
    bool IsSpent() const override { return Started(); }

private:
    friend TearingModule;

    void StartFatality() override;
    void DuringFatality() override;
    bool FinishCondition() override { return false; }
    void FinishFatality() override;
};

}  // namespace Varkel::Kolvark
