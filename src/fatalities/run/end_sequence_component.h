#pragma once

#include "core/effects/reusable_reference.h"
#include "kits/road/road_generator_component.h"
#include "level/runtime/component_definition.h"

namespace Varkel::Kolvark {

class HandCharacter;
class Holdable;
class HoldableCharacter;
class RunnerCharacter;

/// The finale of a won level. A road appears with one more character on it; the hand takes that by the head and drags
/// it along, sinking all the while. Where it has to let go decides what the score is multiplied by.
class EndSequenceComponent : public ComponentKind<EndSequenceComponent> {
    VARKEL_TYPE(EndSequenceComponent, ComponentDefinition);

    /// Each is asked once: for the road generator, and for a component of the character's object.
    enum Output { kRoad, kCharacter };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        std::string remote_EndSequenceEnabled = "end_seq_enabled";
        std::string remote_EndSeqeunceStartLevel = "end_seq_start_level";
        LogicConnections connections;
        /// The defaults of those two remote values. This level index counts from 0, the remote one from 1.
        bool endSequenceEnabled = false;
        int endSequenceStartLevel = 2;
        /// Templates of pills and kill boxes, in the road's space. One is picked at random.
        std::vector<Ref<SceneObject>> interactablesConfigs;
        /// Seconds that the screen must be held for the hand to reach the head.
        float maxTravelTime = 0;
        /// The runner's forward input.
        float handSpeed = 0;
        /// Above the road: where the hand starts, the units a second that it sinks, and where it lets go.
        float initialHandHeight = 0;
        float characterSinkSpeed = 0;
        float gameOverHandHeight = 0;
        ReusableReference startEffect;
        Ref<SceneObject> handTrailEffect;
        /// Sparks where the body scrapes the road, at least this many seconds apart.
        ReusableReference grindEffect;
        float grindEffectCooldown = 0;
        ReusableReference endEffect;

        void Start(const InitArgs& args) override;
        LogicConnections* Connections() override { return &connections; }

        Transform& Parent() const { return *_parent; }
        SceneObject* InteractablesConfig() const { return _interactablesConfig.Get(); }
        /// Shows or hides the road, the character and the interactables.
        void SetActive(bool active);

        bool CanSpawnGrindEffect() const { return _canSpawnGrindEffect; }
        /// Also starts the cool-down again.
        void SetCanSpawnGrindEffect(bool can);
        /// Plays an effect at a world position, as a part of the level.
        void SpawnEffect(ReusableReference& effect, Vector3 position) const;

    private:
        void LateStart();
        /// Answers whether the run takes the end of the level over.
        bool HandleEndSequence(HandCharacter& hand);
        void PrepareHandTravelSequence(HandCharacter& hand);
        void BeginHandTravel();
        void FreeHand();
        void OnHoldStateChanged(Holdable& holdable, bool held);

        void EndSequence();
        void DuringHandTravelSequence();
        void PrepareRunnerSequence();
        void DuringRunnerSequence();
        void FinishSequence();
        float MultiplierAt(Vector3 position) const;

        Ref<Transform> _parent;
        Ref<RoadGeneratorComponent::Data> _road;
        Ref<HoldableCharacter> _chr;
        Ref<HandCharacter> _hand;
        Ref<RunnerCharacter> _rc;
        Ref<SceneObject> _interactablesConfig;
        Ref<SceneObject> _trailEffectRef;
        Vector3 _handPosPriorToTravel = kZero;
        float _timeSoFar = 0;
        float _grindEffectTimeSoFar = 0;
        bool _handTravelFinished = false;
        bool _handHoldedCharacterHead = false;
        bool _runnerPrepareFinished = false;
        bool _runnerSequenceFinished = false;
        bool _canSpawnGrindEffect = false;
    };
};

}  // namespace Varkel::Kolvark
