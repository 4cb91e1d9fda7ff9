/*
 * Drives a character by writing its input in each physics step, either from the default sequence
 * or from a rule drawn for a nearby enemy. Trigger contacts fill the list of remembered enemies;
 * SelectRule prunes it, draws a rule by weight and hands it to the active sequence, which
 * StepSequence then runs one action per step. Initialize has to come first, because it sets the
 * sequence that StepSequence dereferences and the character that contacts are judged against.
 */
#include "kits/platformer/ai/area_based_ai.h"

#include <limits>

#include "kits/platformer/character_2d.h"
#include "platform/base/text.h"
#include "platform/physics2d/colliders_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(AreaBasedAIData::Action, type, _actionParameter);
VARKEL_FIELDS(AreaBasedAIData::ActionSequence, actions);
VARKEL_FIELDS(AreaBasedAIData::Rule, area, weight, actions);
VARKEL_FIELDS(AreaBasedAIData, rules, detectArea, releaseArea, defaultActions);
VARKEL_FIELDS(AreaBasedAI, data, _triggerLayer);

namespace {

using ActionType = AreaBasedAIData::ActionType;

/// The enemies one selection drops, shared by every AI so that selecting allocates nothing.
struct RemovalList {
    // Empty between selections: SelectRule fills it, erases by it and clears it again.
    std::vector<Ref<Character2D>> removed;
};

}  // namespace

int AreaBasedAIData::Action::ActionParameterI() const {
    const float value = std::trunc(_actionParameter);
    constexpr float kLimit = 2147483648.f;
    // The negated test also catches NaN, for which both comparisons are false. The upper bound is
    // exclusive because 2147483648 is one more than an int can hold. So -2.7 gives -2, and 3e9
    // gives the smallest int.
    if (!(value >= -kLimit && value < kLimit)) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::string AreaBasedAIData::Action::ToString() const {
    return TypeOf<ActionType>().enumerators.at(static_cast<int>(type)).name;
}

std::string AreaBasedAIData::Rule::ToString() const {
    return Format("(x:{0}, y:{1}, width:{2}, height:{3})", area.x, area.y, area.width, area.height);
}

// Sequence.

void AreaBasedAI::ActiveSequence::SetNextAction(int index) {
    _nextAction = index;
    _actionStartTime = Time::PhysicsNow();
}

void AreaBasedAI::ActiveSequence::SetRule(Character2D& character, const Candidate& candidate) {
    // Points into the data asset, so its rule list must not be resized while the sequence runs.
    _actions = &candidate.rule->actions;
    _ruleId = candidate.ruleId;
    character.Input().Target = candidate.target;
    SetNextAction(0);
    // Reads the input's target, so it has to follow the assignment above; a target already dead is
    // dropped at once.
    UpdateTargetPos(character);
}

void AreaBasedAI::ActiveSequence::SetToDefault(const AreaBasedAIData& data, Character2D& character) {
    _actions = &data.defaultActions;
    _ruleId = -1;
    SetNextAction(0);
    character.Input().Target = nullptr;
    const Vector3 position = character.Position();
    // An infinitely far point ahead keeps WalkInputX going the way the character faced at this
    // moment, however far it gets.
    _targetPos = {character.Direction() > 0 ? kInfinity : -kInfinity, position.y, position.z};
}

void AreaBasedAI::ActiveSequence::UpdateTargetPos(Character2D& character) {
    Character2D* target = character.Input().Target.Get();
    if (target && target->Alive()) {
        _targetPos = target->Position();
    } else {
        // _targetPos is left as it was, so walking goes on toward the place where the target was
        // last seen alive.
        character.Input().Target = nullptr;
    }
}

// Module.

void AreaBasedAI::Initialize(Character2D& character) {
    _activeSequence.SetToDefault(*data, character);
    _character = character;
    if (Enabled() && !_trigger) {
        auto& trigger = GetSceneObject().AddComponent<BoxCollider2D>();
        trigger.SetIsTrigger(true);
        trigger.SetOffset(data->detectArea.Center());
        trigger.SetSize(data->detectArea.Size());
        GetSceneObject().SetLayer(_triggerLayer);
        _trigger = trigger;
    } else if (!Enabled() && _trigger) {
        _trigger->Destroy();
        _trigger = nullptr;
    }
}

void AreaBasedAI::OnTriggerEnter2D(Collider2D& other) {
    Character2D* found = Character2D::FromCollider(other);
    if (!found || !_character || !found->Alive() || !found->IsEnemy(*_character)) return;
    // An enemy with several colliders can enter more than once; a duplicate would be offered twice
    // for each rule and so double its weight.
    if (std::ranges::find(_targetCharacters, Ref<Character2D>(found)) == _targetCharacters.end()) {
        _targetCharacters.emplace_back(found);
    }
}

void AreaBasedAI::UpdateModule(Character2D& character) {
    // Nothing is drawn while a rule runs or a state is active. A rule drawn here has its first
    // action run in this same step.
    if (!_activeSequence.DoingRule() && !character.CurrentState()) SelectRule(character);
    StepSequence(character);
}

Rect AreaBasedAI::BoxOf(const Character2D& other, const Character2D& self) const {
    const Bounds bounds = other.GetBounds();
    const Vector3 shift = self.CurrentVelocity() * Time::PhysicsDelta();
    const Transform& frame = GetTransform();
    const Vector3 center = frame.InverseTransformPoint(bounds.center + shift);
    const Vector3 corner = frame.InverseTransformPoint(bounds.Max() + shift);
    // A mirrored frame puts the maximum corner on the other side of the centre, hence the absolute
    // value. Centre (2, 0) with corner (1.5, 1) gives extent (0.5, 1), so the box spans 1.5 to 2.5
    // in x.
    const Vector2 extent = ToVector2(Abs(corner - center));
    return Rect::FromMinMax(ToVector2(center) - extent, ToVector2(center) + extent);
}

void AreaBasedAI::SelectRule(Character2D& character) {
    if (_targetCharacters.empty()) return;
    std::vector<Ref<Character2D>>& removed = Engine::Get<RemovalList>().removed;
    float total = 0;
    for (const Ref<Character2D>& remembered : _targetCharacters) {
        const Character2D* target = remembered.Get();
        if (!target || !target->Alive()) {
            // Erased after the loop, since erasing here would invalidate the iteration.
            removed.push_back(remembered);
            continue;
        }
        const Rect box = BoxOf(*target, character);
        if (!box.Overlaps(data->releaseArea)) {
            removed.push_back(remembered);
            continue;
        }
        for (int i = 0; i < std::ssize(data->rules); ++i) {
            const AreaBasedAIData::Rule& rule = data->rules[i];
            if (!rule.area.Overlaps(box)) continue;
            total += rule.weight;
            // Running totals make the draw weighted: weights 1 and 3 store 1 and 4, so x = 2.5
            // passes over the first and takes the second. An enemy is listed once for each rule it
            // overlaps.
            _tempCandidates.push_back({&rule, i, total, remembered});
        }
    }
    for (const Ref<Character2D>& gone : removed) std::erase(_targetCharacters, gone);
    removed.clear();
    if (_tempCandidates.empty()) return;
    const float x = Random().Range(0.f, total);
    const Candidate* chosen = &_tempCandidates.back();
    for (const Candidate& candidate : _tempCandidates) {
        if (candidate.totalWeight >= x) {
            chosen = &candidate;
            break;
        }
    }
    // Copied because chosen points into the list that is cleared next.
    const Candidate pick = *chosen;
    _tempCandidates.clear();
    _activeSequence.SetRule(character, pick);
}

void AreaBasedAI::StepSequence(Character2D& character) {
    const auto& actions = _activeSequence._actions->actions;
    if (_activeSequence._nextAction >= std::ssize(actions)) {
        // Takes a step of its own: the first default action runs on the next one.
        _activeSequence.SetToDefault(*data, character);
        return;
    }
    const float elapsed = Time::PhysicsNow() - _activeSequence._actionStartTime;
    if (!UpdateAction(character, actions[_activeSequence._nextAction], elapsed)) {
        _activeSequence.SetNextAction(_activeSequence._nextAction + 1);
    }
}

bool AreaBasedAI::UpdateAction(Character2D& character, const AreaBasedAIData::Action& action, float elapsed) {
    CharacterInput& input = character.Input();
    switch (action.type) {
        case ActionType::ActionPress: input.UpdateAction(action.ActionParameterI(), true); return false;
        case ActionType::ActionRelease: input.UpdateAction(action.ActionParameterI(), false); return false;
        case ActionType::WaitTime: return elapsed < action.ActionParameterF();
        case ActionType::WaitForAction: return character.CurrentState() != nullptr;
        case ActionType::JumpStart: input.Jump.Value = true; return false;
        case ActionType::JumpEnd: input.Jump.Value = false; return false;
        case ActionType::WaitWhileTargetInside: {
            // The default sequence has no rule area to test, so this becomes a plain timed wait.
            if (!_activeSequence.DoingRule()) return elapsed < action.ActionParameterF();
            // A target that has gone can no longer be inside.
            const Character2D* target = input.Target.Get();
            if (!target) return false;
            const Rect& area = data->rules.at(_activeSequence._ruleId).area;
            return BoxOf(*target, character).Overlaps(area) && elapsed < action.ActionParameterF();
        }
        case ActionType::WalkInputX:
        default: {
            _activeSequence.UpdateTargetPos(character);
            const int size = action.ActionParameterI();
            const float toward = _activeSequence._targetPos.x - character.Position().x > 0 ? 1.f : -1.f;
            input.MoveInput = {toward * static_cast<float>(size), 0};
            return false;
        }
    }
}

}  // namespace Varkel
