#pragma once

#include "flow/menus/base_menu.h"

namespace Varkel {

class ContentReader;
class Json;

/// A menu template and the one menu made from it. Content writes the template's path.
/// Known as `MenuManager::MenuReference`.
class MenuReference {
    VARKEL_RECORD(MenuReference);

    Ref<BaseMenu> menuRes;

    /// Makes the menu, if there is a template and no menu yet.
    void EnsureInit();

    /// Null until it has been made.
    BaseMenu* Instance() const { return _instance.Get(); }
    /// Null only without a template.
    BaseMenu* InstanceSafe();

    /// Like the two above; a menu of another type throws `InvalidCastError`.
    template <class T>
    T* GetTyped() const {
        return Cast<T>(Instance());
    }
    template <class T>
    T* GetTypedSafe() {
        return Cast<T>(InstanceSafe());
    }

    template <class T>
    static T* Cast(BaseMenu* menu) {
        T* typed = dynamic_cast<T*>(menu);
        if (menu && !typed) throw InvalidCastError(menu->GetSceneObject().Name() + " is another kind of menu.");
        return typed;
    }

    void ReadContent(const Json& json, ContentReader& reader);

private:
    Ref<BaseMenu> _instance;
};

}  // namespace Varkel
