#pragma once

#include <functional>
#include <vector>

#include "platform/animation/animator_id.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class Animator;
class Button;
class Image;
class Label;

/// An entry of a list, with three looks and up to two buttons. Its owner fills in the labels and images.
class ListElement : public Behaviour {
    VARKEL_TYPE(ListElement, Behaviour);

    enum class State { Main, Secondary, Disabled };

    Ref<Label> title;
    Ref<Label> subTitle;
    Ref<Label> detail;
    Ref<Animator> animator;
    std::vector<Ref<Image>> images;
    AnimatorId mainState;
    AnimatorId secondaryState;
    AnimatorId disabledState;
    int extraAnimLayer = 1;
    std::vector<AnimatorId> extraAnims;
    Ref<Button> mainButton;
    Ref<Button> secondaryButton;

    /// Free for the owner.
    int tag = 0;
    std::function<void(ListElement&)> MainButtonClicked;
    std::function<void(ListElement&)> SecondaryButtonClicked;

    State CurrentState() const { return _state; }
    void SetCurrentState(State state);
    /// Plays a state on every layer that has it, as soon as the animator is ready. `CurrentState` stays.
    void SetState(AnimatorId state);
    void PlayExtraAnim(int index);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    AnimatorId _nextState;
    State _state = State::Main;
};

}  // namespace Varkel
