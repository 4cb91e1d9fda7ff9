#pragma once

#include <memory>

#include "flow/menus/base_menu.h"
#include "platform/scene/instantiate.h"

namespace Varkel {

/// Shows a child menu, outside the stack, for as long as it is wanted and its parent menu is open.
template <std::derived_from<BaseMenu> T>
class SubMenuManager {
public:
    /// Makes the child from its template.
    SubMenuManager(const T& menuRes, BaseMenu& parentMenu) : _link(std::make_shared<Link>()) {
        _link->menu = Instantiate(menuRes);
        _link->menu->SetMenuManager(parentMenu.GetMenuManager());
        _link->parentMenu = parentMenu;
        parentMenu.onOpen.Add([update = _link->Updater()](BaseMenu&) { update(); });
        parentMenu.onClose.Add([update = _link->Updater()](BaseMenu&) { update(); });
    }

    T& Menu() const { return *_link->menu; }
    /// The wish, whether or not the child is shown yet.
    bool IsMenuOpen() const { return _link->isMenuOpen; }

    void SetEnabled(bool enabled) {
        _link->isMenuOpen = enabled;
        _link->UpdateCurrentStateDirect();
    }

private:
    /// The menus' callbacks hold this weakly, so the manager may move or go away before they do.
    struct Link : std::enable_shared_from_this<Link> {
        Ref<T> menu;
        Ref<BaseMenu> parentMenu;
        bool isMenuOpen = false;
        bool isCurrentlyOpen = false;

        auto Updater() {
            return [link = this->weak_from_this()] {
                if (const auto alive = link.lock()) alive->UpdateCurrentStateDirect();
            };
        }

        void UpdateCurrentStateDirect() {
            if (!menu || menu->IsInTransition()) return;  // The end of the animation comes back here.
            const bool shown = isMenuOpen && parentMenu && parentMenu->CurrentState() == BaseMenu::State::Open;
            if (std::exchange(isCurrentlyOpen, shown) == shown) return;
            BaseMenu& child = *menu;
            if (shown) child.Prepare();
            child.SetEnabledWithAnimation(shown, Updater());
        }
    };

    std::shared_ptr<Link> _link;
};

}  // namespace Varkel
