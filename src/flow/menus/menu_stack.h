#pragma once

#include <functional>
#include <vector>

#include "flow/menus/menu_reference.h"

namespace Varkel {

class LevelPlayer;

namespace UI {

/// The stack of open menus, of which only the top takes taps. Every operation gives false, and changes nothing, while
/// the top is opening or closing; one that is accepted calls `onTransitionEnd` once, perhaps before it returns.
class MenuManager : public Behaviour {
    VARKEL_TYPE(MenuManager, Behaviour);

    using MenuReference = Varkel::MenuReference;
    using TransitionEnd = std::function<void()>;

    /// Menus that the game opens by index.
    std::vector<MenuReference> extraMenus;

    /// The extra menu at `index`, made on first use; null when there is none.
    BaseMenu* ExtraMenu(int index);

    /// Null when the stack is empty.
    BaseMenu* TopMenu() const;
    /// From the bottom up.
    const std::vector<Ref<BaseMenu>>& Menus() const { return _menuStack; }
    /// The player of the level now played; a bare stack has none.
    virtual LevelPlayer* CurrentLevel() const { return nullptr; }

    /// Prepares `menu` and opens it over the top. It must not be on the stack already.
    bool PushMenu(BaseMenu& menu, TransitionEnd onTransitionEnd = {}, bool animation = true);
    /// Closes `topMenu`, which must be the top.
    bool PopMenuControlled(BaseMenu& topMenu, TransitionEnd onTransitionEnd = {}, bool animation = true);
    /// Closes the top, and then, animated, further menus until `target` is the top or none is left.
    bool PopUntil(BaseMenu* target, TransitionEnd onTransitionEnd = {}, bool animation = true);
    bool ReplaceTopMenu(BaseMenu& menu, TransitionEnd onTransitionEnd = {});

private:
    enum class NextMode { None, Replace, PopUntil };

    /// What follows the pop in progress.
    struct NextOp {
        NextMode mode = NextMode::None;
        Ref<BaseMenu> target;
    };

    bool Pop(NextOp next, TransitionEnd onTransitionEnd, bool animation);
    void CloseTop(bool animation);
    void EndPop();
    void FireTransitionEnd();

    std::vector<Ref<BaseMenu>> _menuStack;
    TransitionEnd _transitionEnd;
    NextOp _nextMenu;
};

}  // namespace UI

using MenuStack = UI::MenuManager;

}  // namespace Varkel
