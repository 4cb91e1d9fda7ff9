#pragma once

#include <vector>

#include "core/effects/a_reusable_item.h"
#include "core/effects/reusable_reference.h"
#include "machines/machine.h"
#include "platform/math/animation_curve.h"

namespace Varkel {
class Collider;
class HingeJoint;
class ReusableGroup;
class Rigidbody;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Hangs the brought figure by its head from a hinged grip and drives a set of fists into its face, one strike a tap;
/// once the last fist to land is back at rest, the figure takes its blow. It works once.
class PunchMachine : public Machine, public IFatalityExtended {
    VARKEL_TYPE(PunchMachine, Machine);

public:
    /// The fists: one strikes at a time, never the same one twice running.
    class PunchModule {
        VARKEL_RECORD(PunchModule);

    public:
        std::vector<Ref<Rigidbody>> punchBodies;
        /// Where the fists aim: the face.
        Ref<Transform> target;
        Ref<ReusableGroup> effects;
        /// How far a fist travels from its rest toward the target.
        float amountOfForward = 0;
        int maxPunchCount = 0;
        /// Units a second, out and back.
        float punchSpeed = 0;
        float releaseSpeed = 0;
        /// The strike's speed factor over the seconds since it began.
        AnimationCurve punchCurve;
        bool isFinished = false;
        bool didItDamage = false;

        void Init(PunchMachine& owner);
        void Punch();
        void Update(float deltaTime);
        void OnPunchCollision(int index, const Collision& contact);
        bool IsPunching() const { return _isPunching; }
        int LastPunch() const { return _lastPunch; }
        int PunchCount() const { return _punchCount; }

    private:
        int _lastPunch = 0;
        bool _isPunching = false;
        bool _isReleasing = false;
        Vector3 _punchBasePos = kZero;
        Vector3 _punchTargetPos = kZero;
        int _punchCount = 0;
        PunchMachine* _punchMachine = nullptr;
        float _punchStartTime = 0;
    };

    /// Tells the module when its fist touches a body.
    class PunchColliderListener : public Behaviour {
        VARKEL_TYPE(PunchColliderListener, Behaviour);

    public:
        void Bind(PunchModule& module, int index) {
            _punchModule = &module;
            _index = index;
        }

    private:
        void OnCollisionEnter(const Collision& collision) override;

        PunchModule* _punchModule = nullptr;
        int _index = 0;
    };

    /// Pulls the head up into the grip and hangs it there on a hinge.
    class HoldModule {
        VARKEL_RECORD(HoldModule);

    public:
        Ref<Transform> headHoldTransform;
        std::vector<Ref<HingeJoint>> joints;
        /// What the head's hinge hangs from.
        Ref<Rigidbody> connectBody;
        /// Units a second.
        float pullForce = 0;

        void Init(PunchMachine& owner) { punchMachine = &owner; }
        void SetCharacter(HoldableCharacter& character);
        void Update();
        void JointActive(bool active) const;
        void RemoveCharacter();
        bool HasJoint() const { return _hasJoint; }

    private:
        friend PunchMachine;
        void Hang(Rigidbody& head);

        Ref<HoldableCharacter> _chr;
        /// The figure whose head is pulled into the grip, until it hangs from the hinge.
        Ref<HoldableCharacter> _stretched;
        bool _hasJoint = false;
        /// The head has been sent the last stretch to the grip and hangs from the next step on.
        bool _reachingGrip = false;
        PunchMachine* punchMachine = nullptr;
    };

    ReusableReference hitSoundEffect;
    PunchModule punchModule;
    HoldModule holdModule;
    /// Off while the head is pulled into the grip.
    Ref<Collider> col;
    Ref<Transform> afterHandPos;
    Ref<AReusableItem> tapTapEffect;
    float stunAfterApply = 3;
    /// Whether the finished figure keeps hanging.
    bool keepHold = true;
    bool isEnabled = true;

    PunchMachine() : Machine("PunchMachine") {}

    void PlayHitSoundEffect() override;
    void ColliderEnabled(bool enabled) const;
    bool IsSpent() const override { return !isEnabled; }

protected:
    explicit PunchMachine(std::string name) : Machine(std::move(name)) {}

    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override;
    void UpdateModes() override;
    /// Once the fist of the finishing punch is back at rest.
    virtual void KillCharacter();
    /// The finishing punch has landed.
    virtual void FinishingPunch() {}
    /// The figure stops walking and animating by itself, and its head is pulled into the grip.
    void HangFromTheGrip(HoldableCharacter& victim);

private:
    void TakeOver() override;
    void OnDestroy() override;
};

}  // namespace Varkel::Kolvark
