#pragma once

#include <vector>

#include "kits/platformer/ai/area_based_ai_data.h"
#include "kits/platformer/modules.h"
#include "platform/scene/layers.h"

namespace Varkel {

class BoxCollider2D;

/// Plays a character by writing its input from rules: enemies that enter the detection box are remembered, and
/// whenever the character idles on its default sequence one (enemy, rule) pair whose boxes overlap is drawn by weight
/// and its sequence runs with that enemy as the target.
class AreaBasedAI : public AControlModule {
    VARKEL_TYPE(AreaBasedAI, AControlModule);

public:
    struct Candidate {
        const AreaBasedAIData::Rule* rule = nullptr;
        int ruleId = 0;
        /// Of this candidate and all before it.
        float totalWeight = 0;
        Ref<Character2D> target;
    };

    struct ActiveSequence {
        const AreaBasedAIData::ActionSequence* _actions = nullptr;
        int _ruleId = -1;
        int _nextAction = 0;
        float _actionStartTime = 0;
        Vector3 _targetPos = kZero;

        bool DoingRule() const { return _ruleId >= 0; }
        /// The running sequence: a rule's, or the default one.
        const AreaBasedAIData::ActionSequence* CurrentRule() const { return _actions; }
        int NextAction() const { return _nextAction; }
        void SetNextAction(int index);
        void SetRule(Character2D& character, const Candidate& candidate);
        void SetToDefault(const AreaBasedAIData& data, Character2D& character);
        void Reset(const AreaBasedAIData& data, Character2D& character) { SetToDefault(data, character); }
        void UpdateTargetPos(Character2D& character);
    };

    Ref<AreaBasedAIData> data;
    /// Given to this object when the trigger is made.
    Layer _triggerLayer;

    void Initialize(Character2D& character) override;
    void UpdateModule(Character2D& character) override;
    int CurrentRuleId() const { return _activeSequence._ruleId; }
    /// The enemies it remembers, oldest first.
    const std::vector<Ref<Character2D>>& Targets() const { return _targetCharacters; }

private:
    void OnTriggerEnter2D(Collider2D& other) override;

    void SelectRule(Character2D& character);
    void StepSequence(Character2D& character);
    /// True while the action goes on.
    bool UpdateAction(Character2D& character, const AreaBasedAIData::Action& action, float elapsed);
    Rect BoxOf(const Character2D& other, const Character2D& self) const;

    ActiveSequence _activeSequence;
    Ref<BoxCollider2D> _trigger;
    Ref<Character2D> _character;
    std::vector<Ref<Character2D>> _targetCharacters;
    std::vector<Candidate> _tempCandidates;
};

}  // namespace Varkel
