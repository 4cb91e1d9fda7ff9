#pragma once

#include <vector>

#include "fatalities/modules/limb_pins.h"
#include "fatalities/single_character_fatality.h"
#include "platform/animation/animator_id.h"

namespace Varkel {
class Animator;
class Collider;
}  // namespace Varkel

namespace Varkel::Kolvark {

class Knife;

/// What the three knife-throwing stations share: a second hand that throws a knife at each tap, and the knives'
/// flight to where the station aims. A station plays once per level.
class KnifeThrowing : public SingleCharacterFatality {
    VARKEL_TYPE(KnifeThrowing, SingleCharacterFatality);

public:
    /// The hand that throws.
    struct HandModule {
        VARKEL_RECORD(HandModule);

        Ref<Animator> animator;
        Ref<SceneObject> secondHand;
        AnimatorId idleAnim;
        AnimatorId throwAnim;

        /// Whether layer 0 is in the throw.
        bool IsAnimationPlaying() const;
        /// Whether the throw has let go of the knife: past this share of it.
        bool IsThrowKnife() const;

        static constexpr float kLetGo = 0.24f;
    };

    /// The wheel that the figure is strapped to. The kill spin is only the plain wheel's.
    struct WheelModule {
        VARKEL_RECORD(WheelModule);

        Ref<Collider> WheelCollider;
        Ref<Transform> wheel;
        /// Degrees a second about the wheel's forward axis.
        float wheelRotateSpeed = 0;
        float wheelKillEnemyRotateSpeed = 0;
        /// Seconds of the spin that kills, counted in physics steps at each frame.
        float wheelKillEnemyRotateTime = 0;
        float pullForce = 0;
        float forwardFallForce = 0;
        /// Each limb is held one unit in front of its anchor.
        Ref<Transform> headPos, leftArmPos, rightArmPos, leftLegPos, rightLegPos;

        bool _canRotate = false;
        bool _isCharacterOnWheel = false;
        bool _isEnemyKillRotate = false;
        float time = 0;

        LimbPins Anchors() const;
        /// Turns the wheel and holds the figure on it, once a frame.
        void Update(KnifeThrowing& station);
    };

    /// The knives, which wait in the hand and fly one at a time.
    struct KnifeModule {
        VARKEL_RECORD(KnifeModule);

        Ref<Knife> knifeRes;
        /// Where the waiting knives are.
        Ref<Transform> knifeHolder;
        /// At least one.
        int throwingKnifeCount = 1;
        /// The share of its way that a knife flies in a second.
        float throwSpeed = 0;
        Ref<Transform> throwTarget;
        /// Where a knife that has struck the wheel goes, so that it turns with it.
        Ref<Transform> throwedKnifeHolder;

        bool IsCharacterDieByWheel() const { return _isCharacterDieByWheel; }

        std::vector<Ref<Knife>> _throwingKnifes;
        Ref<Knife> currentKnife;
        Ref<Transform> currentTarget;
        bool isKnifeThrowing = false;
        bool _previousInput = false;
        bool _isCharacterDieByWheel = false;
        /// The finger has been lifted since the station started: a press held from the flight here is no throw.
        bool _handComeWithPressReleased = false;

        void OnAfterDeserialize() const;
    };

    HandModule handModule;

    /// A knife has struck the figure.
    virtual void EnemyKnifeDeath() { _isFinished = true; }
    /// For animation events.
    void SetNewKnifeActiveTrue() { _isNewKnifeActive = true; }

protected:
    using SingleCharacterFatality::SingleCharacterFatality;

    virtual KnifeModule& Knives() = 0;
    /// Binds a knife to the station, before it waits.
    virtual void Bind(Knife& knife) = 0;
    /// Where the next knife goes.
    virtual Transform& Aim() { return *Knives().throwTarget; }
    /// `knife` has struck `target`.
    virtual void Land(Knife& knife, Transform& target) = 0;

    /// The knife's part of the start.
    void StartKnives();
    void MakeKnives();
    /// Each physics step of the scene.
    void DuringFatality() override;
    bool FinishCondition() override { return _isFinished; }

    /// Lets the next knife show in the hand.
    void ReadyNextKnife();
    /// The figure's head, arms and legs, each held one unit in front of its anchor.
    static void PinFigure(const CharacterBodyReferences& body, const LimbPins& anchors);

    bool _isFinished = false;
    bool _isNewKnifeActive = true;

private:
    void ThrowKnife();
    void MoveKnifeToTarget();
};

}  // namespace Varkel::Kolvark
