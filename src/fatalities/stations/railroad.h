#pragma once

#include "fatalities/multi_character_fatality.h"

namespace Varkel {
class ParticleEffect;
}

namespace Varkel::Kolvark {

class FauxRailroad;

/// Binds the characters brought to it across the rails, one slot each, and draws the hand to a lever. Pumped with
/// taps, the lever sends a train over them; at the end of the line they all die.
class Railroad : public MultiCharacterFatality {
    VARKEL_TYPE(Railroad, MultiCharacterFatality);

public:
    struct TrainData {
        VARKEL_RECORD(TrainData);
        /// Units and degrees a second.
        float trainSpeed = 0;
        Ref<Transform> startPoint, endPoint;
    };

    /// An effect that plays while the train is on one collider.
    struct TrainEffect {
        VARKEL_RECORD(TrainEffect);
        Ref<AReusableItem> effect;
        Ref<Collider> trigger;
    };

    struct Slot {
        VARKEL_RECORD(Slot);
        /// Its place on the rails.
        Ref<Transform> transform;
        /// The tied-up model is made here; the train flattens this object.
        Ref<Transform> characterSpawnPos;
        std::vector<Ref<ParticleEffect>> bindingEffects;
        /// The tied-up model, once there is one.
        Ref<SceneObject> boundCharacter;
    };

    struct BindingSlots {
        VARKEL_RECORD(BindingSlots);
        /// How fast a character is drawn to its slot, per second of distance.
        float snappiness = 0;
        float angularSnappiness = 0;
        /// Nearer than this it is bound; it is bound anyway after `maxBindTime` seconds.
        float minBindDistance = 0;
        float maxBindTime = 0;
        std::vector<Slot> slots;
        /// The slot of each character taken, in the order they came.
        std::vector<std::pair<Ref<HoldableCharacter>, int>> CharacterMap;
    };

    /// A tied-up model on the rails.
    class BoundCharacter : public Behaviour {
        VARKEL_TYPE(BoundCharacter, Behaviour);

    public:
        Color DeadColor;
        bool Squashed = false;

        void Squash();
    };

    /// The lever: fed by taps, it falls back by itself.
    class Lever : public Behaviour {
        VARKEL_TYPE(Lever, Behaviour);

    public:
        Ref<Railroad> railroad;
        Ref<Transform> OldHandParent, HandPos, Arm;
        bool Pulling = false, Pulled = false, Recovering = false;
        /// Euler degrees of the arm.
        Vector3 targetRotation = kZero;

        void Recover();

    private:
        void OnFirstFrame() override;
        void OnFrame() override;
        void OnTriggerEnter(Collider& other) override;
        bool Accepts(const Collider& other) const;

        bool _lastInput = false;
    };

    class Train : public Behaviour {
        VARKEL_TYPE(Train, Behaviour);

    public:
        TrainData Data;
        std::vector<TrainEffect> Effects;
        bool DestinationReached = false;

        void Recover();

    private:
        void OnFirstFrame() override;
        void OnFrame() override;
        void OnTriggerEnter(Collider& other) override;
        void OnTriggerExit(Collider& other) override;
        TrainEffect* EffectOn(const Collider& collider);
    };

    Ref<Transform> train;
    Ref<Transform> trainLever;
    /// Where the hand is put when the train has passed.
    Ref<Transform> handRecoveryPosition;
    /// Shows the hand the way to the lever, and then how to work it.
    Ref<AReusableItem> leverPulseEffect;
    Ref<AReusableItem> tapTapEffect;
    TrainData trainData;
    std::vector<TrainEffect> trainEffects;
    BindingSlots bindingSlots;
    std::vector<Ref<FauxRailroad>> fauxRailroads;

    Railroad() : MultiCharacterFatality("Railroad") {}

    const Lever& GetLever() const { return *_lever; }
    const Train& GetTrain() const { return *_train; }
    /// Whether the hand is being drawn to the lever.
    bool DrawingHandToLever() const { return _moveHandToLeverFlag; }

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void FUpdate() override;
    bool ProcessCharacter(HoldableCharacter& character) override;
    bool StartCondition() override;
    void StartFatality() override;
    void DuringFatality() override {}
    bool FinishCondition() override;
    void FinishFatality() override;

    int NearestFreeSlot(Vector3 hip) const;
    void Bind(HoldableCharacter& character, int slotIndex);
    void PullToSlot(HoldableCharacter& character, int slotIndex);
    void FaceHandTo(Vector3 point) const;

    Ref<Train> _train;
    Ref<Lever> _lever;
    bool _moveHandToLeverFlag = false;
};

/// Rails nearby whose empty train comes by now and then, once level logic has called it in.
class FauxRailroad : public Behaviour {
    VARKEL_TYPE(FauxRailroad, Behaviour);

public:
    Ref<Transform> train;
    /// Units and degrees a second.
    float trainSpeed = 0;
    /// Seconds.
    float trainFirstSpawnDelay = 0;
    float trainSpawnDelay = 0;
    float trainSpawnDelayDeviation = 0;
    Ref<Transform> startPoint, endPoint;

    void Init(const BaseComponent::InitArgs& args);
    /// The train comes after `trainFirstSpawnDelay`, and then again and again.
    void JoinTrainSpawn();
    void InterruptTrainSpawn();
    bool OnCooldown() const { return _onCooldown; }

private:
    void Step();
    void ResetTrain();

    Ref<LevelPlayer> Player;
    bool _onCooldown = true;
};

}  // namespace Varkel::Kolvark
