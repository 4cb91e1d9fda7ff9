/*
 * Builds a controller from its JSON: the parameters first, then the layers, whose states and
 * conditions look the parameters up by name and keep their indexes. A new LayerReader takes each
 * layer. It lists the ids of the states, reads the layer's own fields, and only then fills in the
 * states one by one. A state or parameter name that finds no match fails at its place in the JSON,
 * so the indexes kept here point at existing entries.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>

#include "platform/assets/content_reader.h"
#include "platform/base/json.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

using Condition = AnimatorController::Condition;
using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

// The first match wins: a later item with the same id is never found this way.
template <class Item>
int IndexOfId(const std::vector<Item>& items, int id) {
    const auto found = std::ranges::find_if(items, [id](const Item& item) { return item.id == id; });
    return found == items.end() ? AnimatorController::kNone : static_cast<int>(found - items.begin());
}

// Works on its own copy, so the caller's JSON keeps its keys.
Json Without(Json json, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) json.Remove(key);
    return json;
}

// Good for one layer only, since Read moves `_layer` out at its end. The controller's parameters
// must be in place before it starts.
class LayerReader {
public:
    explicit LayerReader(AnimatorController& controller) : _controller(controller) {}

    AnimatorController::Layer Read(const Json& json) {
        const Json& states = json.At("states");
        if (states.Members().empty()) states.Fail("a layer needs at least one state");
        // The ids go in before anything else is read, so that `default`, `any` and the transitions
        // can name states that stand further down.
        for (const JsonMember& state : states.Members()) _layer.states.push_back({.id = state.key});

        for (const auto& [key, value] : json.Members()) {
            // clang-format off
            if (key == "name") _layer.name = value.AsString();
            else if (key == "weight") _layer.weight = value.AsFloat();
            else if (key == "additive") _layer.additive = value.AsBool();
            else if (key == "default") _layer.initialState = StateNamed(value);
            else if (key == "any") ReadTransitions(value, _layer.fromAnyState);
            else if (key == "base") _base = &NewClip("base", value, nullptr);
            else if (key != "states") value.Fail("a layer has no such field");
            // clang-format on
        }
        // Has to wait for the loop above: `base` may stand after `states` in the file, and
        // ReadState starts from `_base`. Both lists are in the same order, so one index serves for
        // both.
        for (size_t i = 0; i < _layer.states.size(); ++i) ReadState(states.Members()[i], _layer.states[i]);
        return std::move(_layer);
    }

private:
    void ReadState(const JsonMember& member, State& state) {
        const Json& json = member.value;
        const Json* path = json.IsString() ? &json : json.Find("clip");
        // A state written as a bare string is only the path of a clip. In an object, the keys
        // removed here belong to the state, and whatever is left is read as the clip's own
        // content.
        const Json clip =
            json.IsString()
                ? Json::Object()
                : Without(json, {"clip", "like", "speed", "speedParameter", "timeParameter", "next", "transitions"});
        // The last source present wins: the layer's base, then the clip at the path, then the
        // state named by `like`.
        const AnimationClip* base = _base;
        if (path) base = ContentReader().Read<Ref<AnimationClip>>(*path).Get();
        if (const Json* like = json.Find("like")) {
            base = _layer.states[StateNamed(*like)].clip.Get();
            // Clips are filled in file order, so a state still without one is either this state
            // itself or a later one.
            if (!base) like->Fail("must name an earlier state");
        }
        state.clip = NewClip(member.key, clip, base);
        // With a path, the events come from the base clip unless the state writes its own, even an
        // empty list.
        if (path && base && !json.Find("events")) state.clip->events = base->events;

        if (const Json* speed = json.Find("speed")) {
            state.speed = speed->AsFloat();
            // Put as a negation so that NaN fails too. State::Length divides by this value.
            if (!(state.speed > 0)) speed->Fail("must be positive");
        }
        if (const Json* name = json.Find("speedParameter")) state.speedParameter = Parameter(name->AsString(), *name);
        if (const Json* name = json.Find("timeParameter")) state.timeParameter = Parameter(name->AsString(), *name);
        if (const Json* list = json.Find("transitions")) ReadTransitions(*list, state.transitions);
        // Shorthand for an unconditional transition at the end of the clip, with the default fade.
        // It lands behind the listed transitions wherever `next` stands in the file.
        if (const Json* next = json.Find("next")) state.transitions.push_back({StateNamed(*next), {}, 1});
    }

    AnimationClip& NewClip(const std::string& name, const Json& json, const AnimationClip* base) {
        AnimationClip& clip = NewOwned<AnimationClip>(_controller);
        clip.SetName(name);
        clip.Read(json, base);
        return clip;
    }

    void ReadTransitions(const Json& list, std::vector<Transition>& transitions) const {
        for (const Json& json : list.Items()) {
            Transition transition{StateNamed(json.At("to"))};
            // Set before the loop so that a written `exitTime` overrides it. `to` alone leaves at
            // 1, the end of the clip; with a `when` the default stays 0, so the conditions alone
            // decide.
            if (!json.Find("when")) transition.exitTime = 1;
            for (const auto& [key, value] : json.Members()) {
                // clang-format off
                if (key == "fade") transition.fade = value.AsFloat();
                else if (key == "exitTime") transition.exitTime = value.AsFloat();
                else if (key == "when") transition.conditions = ReadConditions(value);
                else if (key != "to") value.Fail("a transition has no such field");
                // clang-format on
            }
            transitions.push_back(std::move(transition));
        }
    }

    /// As in "jump, !tired, count == 2, speed > 0.5".
    std::vector<Condition> ReadConditions(const Json& json) const {
        // Must keep the order of Condition::Test, because the position is cast to it: in "speed >
        // 0.5" the ">" is at index 3, which is Test::Greater.
        constexpr std::string_view kTests[] = {"==", "!=", "<", ">"};
        std::vector<Condition> conditions;
        for (const std::string& text : Split(json.AsString(), ',')) {
            const std::vector<std::string> words = Split(text, ' ', SplitOptions::RemoveEmptyEntries);
            // A lone word compares with the default operand 0: "jump" holds when the value is not
            // 0, "!tired" when it is. `negated` counts as 1 in substr and so drops the "!".
            if (words.size() == 1) {
                const bool negated = words[0].starts_with('!');
                conditions.push_back({Parameter(words[0].substr(negated), json),
                                      negated ? Condition::Test::Equal : Condition::Test::NotEqual});
                continue;
            }
            // The test needs spaces around it: "count==2" is a single word and is looked up as a
            // parameter of that name. Any count but one or three, none included, ends up without
            // an operand and fails.
            const auto test = words.size() == 3 ? std::ranges::find(kTests, words[1]) : std::end(kTests);
            const std::optional<float> operand = test == std::end(kTests) ? std::nullopt : TryParseFloat(words[2]);
            if (!operand) json.Fail("'" + text + "' is not a condition");
            conditions.push_back({Parameter(words[0], json), static_cast<Condition::Test>(test - kTests), *operand});
        }
        return conditions;
    }

    int StateNamed(const Json& name) const {
        const int index = _layer.FindState(AnimatorId::Hash(name.AsString()));
        if (index == AnimatorController::kNone) name.Fail("this layer has no state '" + name.AsString() + "'");
        return index;
    }

    int Parameter(const std::string& name, const Json& place) const {
        const int index = _controller.FindParameter(AnimatorId::Hash(name));
        if (index == AnimatorController::kNone) place.Fail("there is no parameter '" + name + "'");
        return index;
    }

    AnimatorController& _controller;
    AnimatorController::Layer _layer;
    // Points at a clip made for the controller, not at one held by the reader; null when the layer
    // gives no `base`.
    const AnimationClip* _base = nullptr;
};

// The JSON value sets both kind and start: true starts at 1, 2.5 at 2.5, and "trigger" at 0 with
// the flag set.
AnimatorController::Parameter ReadParameter(const JsonMember& member) {
    const Json& value = member.value;
    if (!value.IsString()) return {member.key, value.IsBool() ? static_cast<float>(value.AsBool()) : value.AsFloat()};
    if (value.AsString() != "trigger") value.Fail("must be a number, true, false or \"trigger\"");
    return {member.key, 0, true};
}

}  // namespace

VARKEL_FIELDS(AnimatorController, blend);

// Compares floats exactly, with no tolerance: a parameter at 0.5 fails "speed > 0.5".
bool Condition::Holds(float value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
    }
    return false;
}

int AnimatorController::Layer::FindState(int id) const {
    return IndexOfId(states, id);
}

int AnimatorController::FindParameter(int id) const {
    return IndexOfId(parameters, id);
}

AnimationClip* AnimatorController::FindClip(int stateId) const {
    for (const Layer& layer : layers) {
        if (const int index = layer.FindState(stateId); index != kNone) return layer.states[index].clip.Get();
    }
    return nullptr;
}

void AnimatorController::ReadContent(const Json& json, ContentReader&) {
    if (const Json* seconds = json.Find("blend")) blend = seconds->AsFloat();
    if (const Json* list = json.Find("parameters")) {
        for (const JsonMember& member : list->Members()) parameters.push_back(ReadParameter(member));
    }
    // The top level doubles as the first layer, so a controller with one layer needs no `layers`.
    // Its own keys are taken out because a layer rejects fields it does not know.
    layers.push_back(LayerReader(*this).Read(Without(json, {"blend", "parameters", "layers"})));
    if (const Json* list = json.Find("layers")) {
        for (const Json& layer : list->Items()) layers.push_back(LayerReader(*this).Read(layer));
    }
    // Tells AnimatorId which ids exist, so that UndefinedContentNames leaves them out.
    for (const Parameter& parameter : parameters) AnimatorId::NoteDefined(parameter.id);
    for (const Layer& layer : layers) {
        for (const State& state : layer.states) AnimatorId::NoteDefined(state.id);
    }
}

}  // namespace Varkel
