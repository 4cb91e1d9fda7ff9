/*
 * Keeps the stack of menus and moves it through one transition at a time. A push or a pop parks
 * its callback in `_transitionEnd`, and a pop also parks what follows it in `_nextMenu`; both are
 * shared, which is why nothing starts while the top is still moving. `EndPop` runs once the top
 * has closed, and from `_nextMenu` it pushes a replacement, closes a further menu or gives the
 * focus back.
 */
#include "flow/menus/menu_stack.h"

#include "platform/reflect/describe.h"

namespace Varkel::UI {

VARKEL_FIELDS(MenuManager, extraMenus);

BaseMenu* MenuManager::ExtraMenu(int index) {
    return index >= 0 && index < std::ssize(extraMenus) ? extraMenus[index].InstanceSafe() : nullptr;
}

BaseMenu* MenuManager::TopMenu() const {
    return _menuStack.empty() ? nullptr : _menuStack.back().Get();
}

bool MenuManager::PushMenu(BaseMenu& menu, TransitionEnd onTransitionEnd, bool animation) {
    BaseMenu* covered = TopMenu();
    if (covered && covered->CurrentState() != BaseMenu::State::Open) return false;

    menu.SetMenuManager(this);
    menu.Prepare();
    if (covered) {
        covered->SetInteractable(false);
        covered->OnFocusChange(false);
    }
    // On the stack before it opens, since without animation the callback runs inside this call and
    // must already find the menu on top.
    _menuStack.push_back(menu);
    _transitionEnd = std::move(onTransitionEnd);
    if (animation) {
        menu.SetEnabledWithAnimation(true, [self = Ref(this)] {
            if (self) self->FireTransitionEnd();
        });
    } else {
        menu.SetEnabled(true);
        FireTransitionEnd();
    }
    return true;
}

bool MenuManager::PopMenuControlled(BaseMenu& topMenu, TransitionEnd onTransitionEnd, bool animation) {
    return TopMenu() == &topMenu && Pop({}, std::move(onTransitionEnd), animation);
}

bool MenuManager::PopUntil(BaseMenu* target, TransitionEnd onTransitionEnd, bool animation) {
    // With A, B, C on the stack and A as target, C closes, then B, and `EndPop` stops at A. A
    // target that is null or not on the stack empties it.
    return Pop({NextMode::PopUntil, target}, std::move(onTransitionEnd), animation);
}

bool MenuManager::ReplaceTopMenu(BaseMenu& menu, TransitionEnd onTransitionEnd) {
    return Pop({NextMode::Replace, menu}, std::move(onTransitionEnd), true);
}

bool MenuManager::Pop(NextOp next, TransitionEnd onTransitionEnd, bool animation) {
    if (!TopMenu() || TopMenu()->CurrentState() != BaseMenu::State::Open) return false;
    _transitionEnd = std::move(onTransitionEnd);
    _nextMenu = next;
    CloseTop(animation);
    return true;
}

void MenuManager::CloseTop(bool animation) {
    if (animation) {
        TopMenu()->SetEnabledWithAnimation(false, [self = Ref(this)] {
            if (self) self->EndPop();
        });
    } else {
        TopMenu()->SetEnabled(false);
        EndPop();
    }
}

void MenuManager::EndPop() {
    _menuStack.pop_back();
    // A menu that was pushed twice, or destroyed while covered, would block the stack once it came to the top.
    std::erase_if(_menuStack,
                  [](const Ref<BaseMenu>& menu) { return !menu || menu->CurrentState() == BaseMenu::State::Closed; });

    const NextOp next = std::exchange(_nextMenu, {});
    if (next.mode == NextMode::Replace && next.target) {
        // Pushed before the menu beneath is made interactable, so that one takes no taps between
        // the two.
        PushMenu(*next.target, std::exchange(_transitionEnd, {}));
        return;
    }

    BaseMenu* top = TopMenu();
    if (top) top->SetInteractable(true);
    if (next.mode != NextMode::PopUntil) {
        // Taken first, since whoever hears of the focus may start another transition.
        const TransitionEnd transitionEnd = std::exchange(_transitionEnd, {});
        if (top) top->OnFocusChange(true);
        if (transitionEnd) transitionEnd();
    } else if (top && next.target != top) {
        // Put back for the next `EndPop`, as the exchange above emptied it; the callback stays
        // parked until the last menu has closed.
        _nextMenu = next;
        CloseTop(true);
    } else {
        FireTransitionEnd();
        if (top) top->OnFocusChange(true);
    }
}

void MenuManager::FireTransitionEnd() {
    // Emptied before the call, so that a callback which starts another transition can park its own
    // here without losing it.
    if (const TransitionEnd transitionEnd = std::exchange(_transitionEnd, {})) transitionEnd();
}

}  // namespace Varkel::UI
