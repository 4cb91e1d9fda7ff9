#pragma once

#include <functional>

#include "core/effects/a_reusable_item.h"
#include "core/effects/reusable_reference.h"
#include "fatalities/modules/rigidbody_dragger.h"
#include "fatalities/station.h"

namespace Varkel {
class Collider;
class Rigidbody;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// A chair that holds the brought figure by its head, arms and legs while the player's own hand slaps its face from
/// side to side, one swing a tap, until the count is reached. The hand stays in sight; the chair can be used again.
class Slap : public Station, public IFatalityExtended {
    VARKEL_TYPE(Slap, Station);

public:
    /// A box that follows the victim's head and tells the machine when the slapping hand passes through it.
    class HandDetector : public Behaviour {
        VARKEL_TYPE(HandDetector, Behaviour);

    public:
        /// `onSlap` runs when a hand passes through the box.
        void Init(std::function<void()> onSlap);
        void FUpdate(Vector3 headPos, float deltaTime);
        void Stop() { _dragger.StopDrag(); }

    private:
        void OnTriggerEnter(Collider& other) override;

        std::function<void()> _onSlap;
        Ref<Rigidbody> _body;
        RigidbodyDragger _dragger;
        Pose _pose;
    };

    ReusableReference hitSoundEffect;
    Ref<Transform> headPos, leftArmPos, rightArmPos, leftLegPos, rightLegPos;
    /// The two ends of the hand's swing.
    Ref<Transform> lefthandPos, righthandPos;
    Ref<Transform> handAfterPos;
    /// Off while a victim is taken, and a while after.
    Ref<Collider> col;
    /// Carried on the victim's head while it sits.
    Ref<AReusableItem> slapEffect;
    Ref<AReusableItem> tapTapEffect;
    Ref<AReusableItem> vibration;
    float stunAfterApply = 2;
    float pullForce = 5;
    float slapSpeed = 5;
    int slapCountToDieCharacter = 0;

    Slap() : Station("ChairSlap") {}

    void PlayHitSoundEffect() override;
    int SlapCount() const { return _slapCounter; }
    bool KillPending() const { return _killPending; }
    const HandDetector* HandBox() const { return _handDetector.Get(); }

protected:
    explicit Slap(std::string name) : Station(std::move(name)) {}

    void Init(const BaseComponent::InitArgs& args) override;
    void FUpdate() override;
    void HoldCharacter();
    void Tap();
    /// The hand that swings through the face.
    virtual Rigidbody& SlappingHand() const;
    /// Each frame: a tap is a slap.
    virtual void GetInput();
    /// One swing to the other side; the last one schedules the kill.
    void CountSlap();
    void PlayEffect();
    virtual void KillTheCharacter();
    void ReEnable();
    /// The hold of the figure in the chair ends: the box lets go and the burst goes back to the machine.
    void Unseat();

private:
    bool TakeVictim();

protected:
    int _slapCounter = 0;
    bool _previousInput = false;
    bool _leftToRight = false;
    /// Set from the last slap to the kill: slaps then count for nothing.
    bool _killPending = false;
    Ref<HandDetector> _handDetector;
};

}  // namespace Varkel::Kolvark
