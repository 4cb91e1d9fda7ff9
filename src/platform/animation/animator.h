#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/animation/animation_driver.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/cross_fader.h"

namespace Varkel {

class PoseRig;

/// What one layer of an animator is playing. During a cross-fade that is the state being faded to.
struct AnimatorStateInfo {
    AnimatorId shortNameHash;
    float length = 0;          ///< Seconds, not counting the animator's speed or a speed parameter.
    float normalizedTime = 0;  ///< 1 at the end of the clip; keeps growing, whether it loops or not.
    bool loop = false;

    bool IsName(AnimatorId state) const { return shortNameHash == state; }
};

/// Poses the objects below it by the states of a controller.
///
/// A request changes the current state at once; the objects follow at the next `Update`. State 0 means "none" and is
/// ignored; an unknown state, parameter or layer is logged once and otherwise ignored.
class Animator : public AnimationDriver {
    VARKEL_TYPE(Animator, AnimationDriver);

    /// As a layer: the first one that has the state.
    static constexpr int kAnyLayer = -1;

    float speed = 1;

    static constexpr int StringToHash(std::string_view name) { return AnimatorId::Hash(name); }

    AnimatorController* Controller() const { return _controller.Get(); }
    /// Returns the objects to rest and starts afresh with `controller`.
    void SetController(AnimatorController* controller);
    /// Starts afresh with the same controller; needed after objects that its clips key have been added or replaced.
    void Rebind() { SetController(Controller()); }

    /// False until it has a controller and its object has been active.
    bool IsInitialized() const;

    /// Without a time, a state that is already current plays on.
    void Play(AnimatorId state, int layer = kAnyLayer, std::optional<float> normalizedTime = {});

    /// Fades to `state` over a fraction of the current state's length. Without a time, a state that is already current
    /// plays on if it loops or is still fading in, and otherwise starts again.
    void CrossFade(AnimatorId state, float normalizedDuration, int layer = kAnyLayer,
                   std::optional<float> normalizedTime = {});
    /// The same over a number of seconds.
    void CrossFadeSeconds(AnimatorId state, float seconds, int layer = kAnyLayer,
                          std::optional<float> normalizedTime = {});

    void Update(float deltaTime) override;

    AnimatorStateInfo CurrentState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    bool HasState(AnimatorId state, int layer = kAnyLayer) const;

    int LayerCount() const;
    /// -1 when no layer has this name.
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const;
    /// From 0 to 1. The first layer blends with the rest pose.
    void SetLayerWeight(int layer, float weight);

    float GetFloat(AnimatorId parameter) const;
    int GetInteger(AnimatorId parameter) const { return RoundToInt(GetFloat(parameter)); }
    bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0; }
    void SetFloat(AnimatorId parameter, float value);
    void SetInteger(AnimatorId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetTrigger(AnimatorId parameter) { SetBool(parameter, true); }
    void ResetTrigger(AnimatorId parameter) { SetBool(parameter, false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerRun {
        CrossFader fader;  ///< Each playback's tag is the index of its state.
        float weight = 1;
    };

    struct StatePlace {
        int layer;
        int state;
    };

    bool EnsureStarted() const;
    void Forget();
    LayerRun* FindLayer(int layer) const;
    std::optional<StatePlace> FindState(int state, int layer) const;
    std::optional<StatePlace> Request(const AnimatorId& state, int layer);
    float* FindParameter(const AnimatorId& parameter) const;
    void Enter(StatePlace place, float fadeSeconds, float normalizedTime) const;
    void AdvanceLayer(int layer, float deltaTime);
    bool TakeTransition(int layer, const std::vector<AnimatorController::Transition>& transitions, bool mayReenter);
    void ReportOnce(std::string problem) const;

    Ref<AnimatorController> _controller;

    // Made on first use, so that states can be asked for and read before the object is active.
    mutable std::vector<LayerRun> _layers;
    mutable std::vector<float> _parameters;
    mutable std::vector<std::string> _reported;
    std::shared_ptr<PoseRig> _rig;
    bool _hasBeenActive = false;
    bool _directedByCode = false;
};

}  // namespace Varkel
