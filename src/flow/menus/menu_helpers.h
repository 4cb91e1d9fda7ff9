#pragma once

#include "core/effects/a_reusable_item.h"
#include "platform/ui/widgets/button.h"

namespace Varkel {

/// Makes an optional button call `owner->method`, once however often this is done.
template <class Owner, class Method>
void Wire(const Ref<Button>& button, Owner* owner, Method method) {
    if (button) button->onClick.Renew(owner, method);
}

inline void PlayIfSet(const Ref<AReusableItem>& effect) {
    if (effect) effect->Play();
}

/// Calls a copy of an optional callback, since what it sets off may well replace it.
template <class Function, class... Args>
void CallIfSet(Function callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace Varkel
