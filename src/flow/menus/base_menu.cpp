/*
 * Drives a menu through its four states and keeps the object's activity and its raycaster in step
 * with them. SetCurrentState is the one place that writes the state; it raises the close hook on
 * entering Closing and then reapplies both. SetEnabled jumps straight to an end state, while
 * SetEnabledWithAnimation passes through a transition state that a routine on the menu's own
 * action manager finishes. Both ways of opening end in AnnounceOpen, after the state is already
 * Open.
 */
#include "flow/menus/base_menu.h"

#include "flow/menus/menu_manager.h"
#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer/pointer_raycaster.h"

namespace Varkel {

VARKEL_FIELDS(BaseMenu, canvas, raycaster, animator, enterAnim, exitAnim, _extensions);
VARKEL_FIELDS(MenuExtension);

void BaseMenu::OnCreate() {
    // These three nearly always sit on the menu's own object, so templates need not name them.
    if (!canvas) canvas = GetComponent<Canvas>();
    if (!raycaster) raycaster = GetComponent<PointerRaycaster>();
    if (!animator) animator = GetComponent<Animator>();
    if (canvas) canvas->worldCamera = Camera::Main();
    // A state set before this hook ran could not reach a raycaster that had yet to be found, so it
    // is applied again after the lookups. A menu that is still Closed here deactivates its object.
    ApplyState();
}

void BaseMenu::OnFrame() {
    _actionManager.Update(Time::UnscaledDelta());
}

UI::MenuManager* BaseMenu::GetMenuManager() const {
    return _menuManager.Get();
}

void BaseMenu::SetMenuManager(UI::MenuManager* manager) {
    _menuManager = manager;
}

MenuManager* BaseMenu::TryGetFlow() const {
    return _menuManager.As<MenuManager>();
}

MenuManager& BaseMenu::Flow() const {
    if (MenuManager* flow = TryGetFlow()) return *flow;
    throw InvalidCastError(GetSceneObject().Name() + " must be shown by the flow controller.");
}

void BaseMenu::SetCurrentState(State state) {
    if (std::exchange(_state, state) == state) return;
    if (state == State::Closing) Guard([this] { OnClose(); });
    ApplyState();
}

void BaseMenu::ApplyState() {
    RefreshRaycaster();
    SetActive(_state != State::Closed);
}

void BaseMenu::SetInteractable(bool interactable) {
    _interactable = interactable;
    RefreshRaycaster();
}

void BaseMenu::RefreshRaycaster() {
    if (raycaster) raycaster->SetEnabled(_interactable && _state == State::Open);
}

void BaseMenu::Prepare() {
    for (const ExtensionReference& extension : _extensions) {
        if (extension) Guard([&] { extension->Prepare(*this); });
    }
}

void BaseMenu::OnOpen() {
    onOpen(*this);
    OnFocusChange(true);
}

void BaseMenu::OnClose() {
    onClose(*this);
    OnFocusChange(false);
}

void BaseMenu::OnFocusChange(bool isFocused) {
    Guard([&] { onFocusChange(isFocused); });
}

void BaseMenu::SetEnabled(bool enabled) {
    SetCurrentState(enabled ? State::Open : State::Closed);
    // EndAnimation leaves the state alone when a routine did not complete, so an animation stopped
    // here cannot overwrite the state just set.
    _lastAnim.Stop();
    if (!enabled) return;

    // Starts at 1 where PlayAnimation starts at 0, so the menu takes the pose that the animation
    // would have ended in.
    if (enterAnim && animator) {
        animator->Play(enterAnim, 0, 1);
        animator->Update(0);
    }
    Behaviour& waiter = _menuManager ? static_cast<Behaviour&>(*_menuManager) : *this;
    waiter.AtEndOfFrame([self = Ref(this)] {
        if (self) self->AnnounceOpen();
    });
}

bool BaseMenu::SetEnabledWithAnimation(bool enabled, RoutineFinish onFinish) {
    // Opening a menu that is still Closing, for example, is not allowed: nothing changes and
    // `onFinish` gets true and false.
    const bool allowed = _state == (enabled ? State::Closed : State::Open);
    if (allowed && animator && (enabled ? enterAnim : exitAnim)) {
        _onFinish = std::move(onFinish);
        SetCurrentState(enabled ? State::Opening : State::Closing);
        PlayAnimation(enabled ? enterAnim : exitAnim, [this, enabled](bool completed) {
            EndAnimation(completed, enabled ? State::Open : State::Closed);
        });
        return true;
    }
    if (allowed) SetEnabled(enabled);
    if (onFinish) onFinish(true, allowed);
    return allowed;
}

void BaseMenu::PlayAnimation(AnimatorId animation, RoutineFinish end) {
    animator->Play(animation, 0, 0);
    // Makes the animator enter the new animation now, since its length is read below to time the
    // routine.
    animator->Update(0);
    _lastAnim.Stop();
    _lastAnim = _actionManager.DoAction(std::move(end), animator->CurrentState().length);
    // The unqualified name would call the menu's own SetEnabled and open it at once. The component
    // has to be enabled for OnFrame to advance the routine.
    Component::SetEnabled(true);
}

void BaseMenu::EndAnimation(bool completed, State reached) {
    _lastAnim = {};
    if (completed) SetCurrentState(reached);
    // The member is emptied before the call, so the callback can start another change with a
    // callback of its own.
    if (const RoutineFinish onFinish = std::exchange(_onFinish, {})) onFinish(true, completed);
    if (completed && reached == State::Open) AnnounceOpen();
}

void BaseMenu::AnnounceOpen() {
    // Whoever heard of the opening first may have closed the menu already, and its close has then been told.
    if (_state == State::Open) OnOpen();
}

}  // namespace Varkel
