#pragma once

#include <vector>

#include "core/scheduling/routine_manager.h"
#include "platform/animation/animator_id.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class Animator;
class Canvas;
class MenuManager;
class PointerRaycaster;

namespace UI {
class MenuManager;
}

/// The root of a screen. It moves between four states, animated where it has the animation, and takes taps only while
/// it is open and interactable. A closed menu's object is inactive.
class BaseMenu : public Behaviour {
    VARKEL_TYPE(BaseMenu, Behaviour);

    enum class State { Closed, Opening, Open, Closing };

    /// A component that binds data to its menu before every push. The first time, that is before the component's own
    /// creation hook, since the menu is still inactive.
    class IExtension {
    public:
        virtual ~IExtension() = default;
        virtual void Prepare(BaseMenu& menu) = 0;
    };
    using ExtensionReference = Ref<IExtension>;

    Ref<Canvas> canvas;
    Ref<PointerRaycaster> raycaster;
    Ref<Animator> animator;
    /// Without a state the change is immediate.
    AnimatorId enterAnim;
    AnimatorId exitAnim;

    /// The enter animation has ended or, without one, the frame in which the menu opened.
    Event<BaseMenu&> onOpen;
    /// The exit animation begins. An immediate close raises nothing.
    Event<BaseMenu&> onClose;
    Event<bool> onFocusChange;

    /// The stack that pushed it last, or null.
    UI::MenuManager* GetMenuManager() const;
    void SetMenuManager(UI::MenuManager* manager);
    /// That stack as the flow controller; null when it is not one.
    MenuManager* TryGetFlow() const;
    /// The same for menus that cannot do without: throws in place of giving null.
    MenuManager& Flow() const;

    /// Runs on unscaled time while the menu is not closed.
    RoutineManager& GetActionManager() { return _actionManager; }

    State CurrentState() const { return _state; }
    void SetCurrentState(State state);
    bool IsInTransition() const { return _state == State::Opening || _state == State::Closing; }

    bool Active() const { return GetSceneObject().ActiveSelf(); }
    void SetActive(bool active) { GetSceneObject().SetActive(active); }

    /// The owner's wish; the stack withdraws it while another menu covers this one.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    int ExtensionCount() const { return static_cast<int>(_extensions.size()); }

    /// The first extension that is a `T`, or null.
    template <class T>
    T* GetExtension() const {
        for (const ExtensionReference& extension : _extensions) {
            if (T* match = extension.As<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    T* GetExtension(int index) const {
        return _extensions.at(index).As<T>();
    }

    /// Prepares the extensions in order. One that throws is logged, and the menu still opens.
    virtual void Prepare();
    virtual void OnOpen();
    virtual void OnClose();
    virtual void OnFocusChange(bool isFocused);

    /// Opens or closes at once. This hides `Component::SetEnabled`.
    void SetEnabled(bool enabled);
    /// Refuses to open a menu that is not closed, or close one that is not open. `onFinish` is called either way, with
    /// true and, as its data, a bool that says whether the change was carried out.
    bool SetEnabledWithAnimation(bool enabled, RoutineFinish onFinish = {});

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ApplyState();
    void RefreshRaycaster();
    void PlayAnimation(AnimatorId animation, RoutineFinish end);
    void EndAnimation(bool completed, State reached);
    void AnnounceOpen();

    std::vector<ExtensionReference> _extensions;
    Ref<UI::MenuManager> _menuManager;
    State _state = State::Closed;
    RoutineManager _actionManager;
    RoutineManager::Routine _lastAnim;
    RoutineFinish _onFinish;
    bool _interactable = true;
};

/// Base for extension components.
class MenuExtension : public Behaviour, public BaseMenu::IExtension {
    VARKEL_TYPE(MenuExtension, Behaviour);
};

}  // namespace Varkel
