/*
 * Lets code that is no behaviour itself follow visibility, frames, destruction and enabling of an
 * object. The visibility hooks go through a `ListenerSlot`, which skips an empty slot or a
 * destroyed `Object`; the others raise an `Event` directly. Nothing is queued or remembered, so a
 * hook that runs before someone subscribes is not repeated for them.
 */
#pragma once

// Behaviours that pass one hook of the object they are on to code elsewhere, with themselves as the sender.

#include "core/glue/listener_slot.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class BecomeVisibleCallback;

struct IOnVisibleListener {
    virtual ~IOnVisibleListener() = default;
    virtual void OnBecomeVisible(BecomeVisibleCallback& sender) = 0;
    virtual void OnBecomeInvisible(BecomeVisibleCallback& sender) = 0;
};

class BecomeVisibleCallback : public Behaviour {
    VARKEL_TYPE(BecomeVisibleCallback, Behaviour);

    ListenerSlot<IOnVisibleListener> listener;

private:
    void OnBecameVisible() override { listener.Call(&IOnVisibleListener::OnBecomeVisible, *this); }
    void OnBecameInvisible() override { listener.Call(&IOnVisibleListener::OnBecomeInvisible, *this); }
};

class UpdateCallback : public Behaviour {
    VARKEL_TYPE(UpdateCallback, Behaviour);

    Event<UpdateCallback&> onUpdate;

private:
    void OnFrame() override { onUpdate(*this); }
};

class LateUpdateCallback : public Behaviour {
    VARKEL_TYPE(LateUpdateCallback, Behaviour);

    Event<LateUpdateCallback&> onLateUpdate;

private:
    void OnLateFrame() override { onLateUpdate(*this); }
};

// Handlers run inside the sender's own `OnDestroy`, so they should use the reference during the
// call and not keep it.
class OnDestroyNotifier : public Behaviour {
    VARKEL_TYPE(OnDestroyNotifier, Behaviour);

    Event<OnDestroyNotifier&> onDestroy;

private:
    void OnDestroy() override { onDestroy(*this); }
};

// One event serves both hooks, so handlers must read the flag to tell them apart.
class OnEnableDisableNotifier : public Behaviour {
    VARKEL_TYPE(OnEnableDisableNotifier, Behaviour);

    /// True when enabled.
    Event<OnEnableDisableNotifier&, bool> onStateChange;

private:
    void OnEnable() override { onStateChange(*this, true); }
    void OnDisable() override { onStateChange(*this, false); }
};

}  // namespace Varkel
