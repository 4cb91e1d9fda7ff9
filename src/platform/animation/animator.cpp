/*
 * Runs the layers of a controller and poses a hierarchy with the result. The running state is
 * built on first need by `EnsureStarted`, so code may ask for states and parameters before the
 * first update, and `Forget` empties it so that the next use starts afresh. Calls from code find
 * their state through `Request`; they and the controller's transitions switch through `Enter`.
 * `Update` advances and blends layer by layer, then writes the pose, and raises the collected
 * events last.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/pose_rig.h"
#include "platform/assets/template_loader.h"
#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"

namespace Varkel {
namespace {

constexpr int kNone = AnimatorController::kNone;

const TemplateShorthand kShorthand("animator", "Animator", "controller");

}  // namespace

VARKEL_FIELDS(Animator, _controller, speed);

void Animator::SetController(AnimatorController* controller) {
    // Written with no layer blended in, the old rig takes its pose off the objects. `_rig` is
    // emptied beforehand because writing runs hooks, which may come back here.
    if (const std::shared_ptr<PoseRig> rig = std::exchange(_rig, nullptr)) {
        rig->Reset();
        rig->Write();
    }
    _controller = controller;
    // The layers and parameters are indexed by the places in the old controller, so they cannot
    // outlive it.
    Forget();
}

bool Animator::IsInitialized() const {
    return _controller && (_hasBeenActive || GetSceneObject().ActiveInHierarchy());
}

void Animator::OnEnable() {
    AnimationDriver::OnEnable();
    _hasBeenActive = true;
}

// Switching off the component alone keeps the state, as the object is still active then.
void Animator::OnDisable() {
    AnimationDriver::OnDisable();
    // Something that only animates itself does so again each time it appears; a state that code chose is kept.
    if (!GetSceneObject().ActiveInHierarchy() && !_directedByCode) Forget();
}

// Empty layers are what tells `EnsureStarted` to begin again. The rig may stay, as it is bound to
// the controller's clips and not to this run.
void Animator::Forget() {
    _layers.clear();
    _parameters.clear();
    _directedByCode = false;
}

bool Animator::EnsureStarted() const {
    if (!_controller) return false;
    if (!_layers.empty()) return true;
    for (const AnimatorController::Parameter& parameter : _controller->parameters) {
        _parameters.push_back(parameter.initial);
    }
    for (const AnimatorController::Layer& layer : _controller->layers) {
        _layers.push_back({.weight = layer.weight});
        // `Enter` indexes `_layers`, so the layer has to be in the list already.
        Enter({static_cast<int>(_layers.size()) - 1, layer.initialState}, 0, 0);
    }
    return true;
}

void Animator::Enter(StatePlace place, float fadeSeconds, float normalizedTime) const {
    const Ref<AnimationClip>& clip = _controller->layers[place.layer].states[place.state].clip;
    const float time = normalizedTime * clip->length;
    // The time is in seconds: 0.5 of a clip of 2 seconds starts at 1. The tag holds the index of
    // the state, by which the other methods find it again.
    _layers[place.layer].fader.Start({.clip = clip, .time = time, .loop = clip->loop, .tag = place.state}, fadeSeconds);
}

void Animator::Play(AnimatorId state, int layer, std::optional<float> normalizedTime) {
    const std::optional<StatePlace> place = Request(state, layer);
    if (!place) return;
    CrossFader& fader = _layers[place->layer].fader;
    // Asking for the state that already plays changes nothing, so this may be called every frame.
    // With a time given, it jumps there without a fade.
    if (fader.Current().tag != place->state) {
        Enter(*place, _controller->blend, normalizedTime.value_or(0));
    } else if (normalizedTime) {
        fader.Seek(*normalizedTime * fader.Current().clip->length);
    }
}

void Animator::CrossFade(AnimatorId state, float normalizedDuration, int layer, std::optional<float> normalizedTime) {
    if (const std::optional<StatePlace> place = Request(state, layer)) {
        // The duration is a fraction of the state being left: 0.25 of 2 seconds fades for 0.5. The
        // layer that was found is passed on, since `layer` may be negative.
        CrossFadeSeconds(state, normalizedDuration * CurrentState(place->layer).length, place->layer, normalizedTime);
    }
}

void Animator::CrossFadeSeconds(AnimatorId state, float seconds, int layer, std::optional<float> normalizedTime) {
    const std::optional<StatePlace> place = Request(state, layer);
    if (!place) return;
    const CrossFader& fader = _layers[place->layer].fader;
    // A state that loops or is still fading is left to play on. One that plays once and has
    // finished its fade starts again from 0, and a given time restarts either kind.
    const bool playsOn = fader.Current().tag == place->state && (fader.Current().loop || fader.IsFading());
    if (!playsOn || normalizedTime) Enter(*place, seconds, normalizedTime.value_or(0));
}

std::optional<Animator::StatePlace> Animator::Request(const AnimatorId& state, int layer) {
    // A zero id asks for nothing and is passed over without a report.
    if (state == 0 || IsDestroyed()) return std::nullopt;
    const std::optional<StatePlace> place = FindState(state, layer);
    if (!place) {
        const std::string where = layer < 0 ? "" : fmt::format(" in layer {}", layer);
        ReportOnce(fmt::format("the animator has no state '{}'{}", state.ToString(), where));
        return std::nullopt;
    }
    // A state was found, so there is a controller and this succeeds. The callers index `_layers`
    // without a check because of it.
    EnsureStarted();
    _directedByCode = true;
    return place;
}

std::optional<Animator::StatePlace> Animator::FindState(int state, int layer) const {
    for (int i = 0; i < LayerCount(); ++i) {
        // A negative layer searches all of them, and the first that has the state wins.
        const int index = layer < 0 || layer == i ? _controller->layers[i].FindState(state) : kNone;
        if (index != kNone) return StatePlace{i, index};
    }
    return std::nullopt;
}

void Animator::Update(float deltaTime) {
    if (IsDestroyed() || !EnsureStarted()) return;
    if (!_rig) {
        _rig = std::make_shared<PoseRig>(GetSceneObject());
        for (const AnimatorController::Layer& layer : _controller->layers) {
            // Binds the clips of all states up front, so a later change of state needs no binding.
            for (const AnimatorController::State& state : layer.states) _rig->Bind(*state.clip);
        }
    }

    // Writing the pose and raising events run hooks, which may replace the controller and with it the rig.
    const std::shared_ptr<PoseRig> rig = _rig;
    std::vector<AnimationClip::Cue> events;
    rig->Reset();
    for (int i = 0; i < LayerCount(); ++i) {
        const AnimatorController::Layer& layer = _controller->layers[i];
        CrossFader& fader = _layers[i].fader;
        // Advancing comes first, so that exit times are compared with the new time, and the events
        // of this step are taken before a transition can change what plays.
        AdvanceLayer(i, deltaTime * speed);
        // A step of 0 only shows the pose and must not raise events.
        if (deltaTime != 0) fader.TakeEvents(events);
        // Transitions from any state go first, and the state's own are tried only if none was
        // taken, so a layer changes state at most once per update.
        if (!TakeTransition(i, layer.fromAnyState, false)) {
            TakeTransition(i, layer.states[fader.Current().tag].transitions, true);
        }
        rig->Blend(fader, _layers[i].weight, layer.additive);
    }
    // The pose is written before the events are raised, so the methods they call find the objects
    // where this frame puts them.
    rig->Write();
    for (const AnimationClip::Cue& event : events) rig->Raise(event);
}

void Animator::AdvanceLayer(int layer, float deltaTime) {
    CrossFader& fader = _layers[layer].fader;
    for (Playback& playback : fader.Playbacks()) {
        const AnimatorController::State& state = _controller->layers[layer].states[playback.tag];
        // Worked out again at each step, so a changed parameter acts at once: a state speed of 2
        // and a parameter of 0.5 give 1.
        playback.speed = state.speed * (state.speedParameter == kNone ? 1 : _parameters[state.speedParameter]);
        if (state.timeParameter == kNone) continue;
        // The parameter alone sets the place: 0.25 in a clip of 2 seconds is 0.5. Speed 0 keeps
        // `Advance` from moving it on.
        playback.speed = 0;
        playback.time = _parameters[state.timeParameter] * playback.clip->length;
    }
    fader.Advance(deltaTime);
}

bool Animator::TakeTransition(int layer, const std::vector<AnimatorController::Transition>& transitions,
                              bool mayReenter) {
    const auto holds = [this](const AnimatorController::Condition& condition) {
        return condition.Holds(_parameters[condition.parameter]);
    };
    const auto isTrigger = [this](const AnimatorController::Condition& condition) {
        return _controller->parameters[condition.parameter].isTrigger;
    };
    const Playback& current = _layers[layer].fader.Current();
    for (const AnimatorController::Transition& transition : transitions) {
        // An exit time of 0.9 in a clip of 2 seconds holds the transition back until 1.8.
        if (current.time < transition.exitTime * current.clip->length) continue;
        // True for an empty list, so a transition without conditions depends on its exit time
        // alone.
        if (!std::ranges::all_of(transition.conditions, holds)) continue;
        // A lasting condition would restart its state every frame; a trigger does so once.
        if (transition.target == current.tag && !mayReenter && std::ranges::none_of(transition.conditions, isTrigger)) {
            continue;
        }
        for (const AnimatorController::Condition& condition : transition.conditions) {
            // Layers share the parameters, so a trigger used up here is gone for the layers after
            // this one. Triggers of transitions not taken stay set.
            if (isTrigger(condition)) _parameters[condition.parameter] = 0;
        }
        Enter({layer, transition.target}, transition.fade, 0);
        return true;
    }
    return false;
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const LayerRun* run = FindLayer(layer);
    if (!run) return {};
    const Playback& playback = run->fader.Current();
    const AnimatorController::State& state = _controller->layers[layer].states[playback.tag];
    return {state.id, state.Length(), playback.time / playback.clip->length, playback.loop};
}

bool Animator::IsInTransition(int layer) const {
    const LayerRun* run = FindLayer(layer);
    return run && run->fader.IsFading();
}

// Looks only at the controller, so it neither starts the animator nor reports a missing state.
bool Animator::HasState(AnimatorId state, int layer) const {
    return FindState(state, layer).has_value();
}

// Counted from the controller, not from `_layers`, which are empty until the start.
int Animator::LayerCount() const {
    return _controller ? static_cast<int>(_controller->layers.size()) : 0;
}

int Animator::LayerIndex(std::string_view name) const {
    for (int i = 0; i < LayerCount(); ++i) {
        if (_controller->layers[i].name == name) return i;
    }
    return kNone;
}

float Animator::LayerWeight(int layer) const {
    const LayerRun* run = FindLayer(layer);
    return run ? run->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // A weight of 1.5 is held as 1, and a negative one as 0.
    if (LayerRun* run = FindLayer(layer)) run->weight = Clamp01(weight);
}

// Null without a controller, silently, and null with a report for a layer out of range.
Animator::LayerRun* Animator::FindLayer(int layer) const {
    if (!EnsureStarted()) return nullptr;
    if (layer >= 0 && layer < LayerCount()) return &_layers[layer];
    ReportOnce(fmt::format("the animator has no layer {}", layer));
    return nullptr;
}

float Animator::GetFloat(AnimatorId parameter) const {
    const float* value = FindParameter(parameter);
    return value ? *value : 0;
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    if (float* slot = FindParameter(parameter)) *slot = value;
}

float* Animator::FindParameter(const AnimatorId& parameter) const {
    if (parameter == 0) return nullptr;
    const int index = EnsureStarted() ? _controller->FindParameter(parameter) : kNone;
    // Points into `_parameters`, so it must not be kept: `Forget` empties that list.
    if (index != kNone) return &_parameters[index];
    ReportOnce(fmt::format("the animator has no parameter '{}'", parameter.ToString()));
    return nullptr;
}

void Animator::ReportOnce(std::string problem) const {
    // Each different message is logged once per animator, so a faulty call made every frame does
    // not flood the log.
    if (std::ranges::find(_reported, problem) != _reported.end()) return;
    Log::Error("{}: {}", GetSceneObject().Path(), problem);
    _reported.push_back(std::move(problem));
}

}  // namespace Varkel
