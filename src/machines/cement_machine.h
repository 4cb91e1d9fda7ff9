#pragma once

#include "core/effects/a_reusable_item.h"
#include "fatalities/modules/limb_pins.h"
#include "machines/machine.h"

namespace Varkel::Kolvark {

/// Pours cement over the character. The player taps the block apart, and what is left is a statue. It works once.
class CementMachine : public Machine {
    VARKEL_TYPE(CementMachine, Machine);

    /// Its sound groups are "pour", and "burst" for each tap.
    enum class Mode { Cement, Break, Complete };

    /// Keeps the character spread out under the spout.
    struct HoldModule {
        VARKEL_RECORD(HoldModule);

        Ref<Transform> headPos, leftArmPos, rightArmPos, rightLegPos, leftLegPos;
        float pullFactor = 0;

        void Hold(const CharacterBodyReferences& body) const;
    };

    /// What is heard and felt of the pouring.
    class CementModule {
        VARKEL_RECORD(CementModule);

        /// Seconds after the take-over, ascending. The sound starts with the first.
        std::vector<float> vibrationTimes;
        Ref<AReusableItem> vibration;

        void Init();
        void Update(const CementMachine& owner);

    private:
        size_t _currentVibration = 0;
        float _startTime = 0;
    };

    /// The set block, and its coming apart from the top down.
    class BreakingModule {
        VARKEL_RECORD(BreakingModule);

        /// The block while it is poured, and once it has set. Each child of the second is a piece.
        Ref<SceneObject> nonBreakableCement;
        Ref<SceneObject> breakableCement;
        /// Where the statue stands.
        Ref<Transform> breakingPos;
        Ref<AReusableItem> vibration;
        Layer cementPieceLayer;
        /// Upward, for one physics step.
        float breakForce = 0;
        /// From 1 to the number of pieces.
        int tapCount = 1;
        /// The rubble shrinks by this much scale a second, from this many seconds after the last tap.
        float meltSpeed = 0;
        float meltStartDelay = 0;

        void Init();
        /// Knocks off one tap's share of the pieces.
        void Break(const CementMachine& owner);
        bool IsBroken() const { return _currentTapCount >= tapCount; }
        /// Lets whatever is left fall, and the rubble melt away.
        void Collapse(RoutineManager& frames);

    private:
        void Melt();

        /// Highest first.
        std::vector<Ref<Rigidbody>> _orderedBodies;
        size_t _nextBody = 0;
        int _currentTapCount = 0;
        RoutineManager::Routine _meltRoutine;
    };

    /// Its first state is the pouring, and the cement sets when that ends.
    Ref<Animator> animator;
    Color characterColor;
    CementModule cementModule;
    BreakingModule breakingModule;
    HoldModule holdModule;
    Ref<Transform> afterHandPos;

    CementMachine() : Machine("CementMachine") {}

    Mode CurrentMode() const { return _mode; }
    bool IsSpent() const override { return _mode == Mode::Complete; }

private:
    void Init(const BaseComponent::InitArgs&) override;
    void TakeOver() override;
    void UpdateModes() override;

    void Pour();
    void Petrify(HoldableCharacter& character) const;
    void Chisel();
    /// Ends that phase and enters the next.
    void CompleteMode(Mode mode);
    void FinishSequence();

    Mode _mode = Mode::Cement;
};

}  // namespace Varkel::Kolvark
