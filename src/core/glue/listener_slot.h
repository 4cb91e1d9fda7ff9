#pragma once

#include "platform/base/object.h"

namespace Varkel {

/// A relay's pointer to its listener. A listener that is an `Object` drops out when it is destroyed; any other must
/// outlive the relay or empty the slot.
template <class Listener>
class ListenerSlot {
public:
    ListenerSlot& operator=(Listener* listener) {
        const auto* object = dynamic_cast<const Object*>(listener);
        _listener = listener;
        _object = object ? object->Id() : ObjectId();
        return *this;
    }

    /// Null when nobody listens.
    Listener* Get() const { return _object.IsEmpty() || _object.Alive() ? _listener : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Calls `method` on the listener, if there is one.
    template <class Method, class... Args>
    void Call(Method method, Args&... args) const {
        if (Listener* listener = Get()) (listener->*method)(args...);
    }

private:
    Listener* _listener = nullptr;
    ObjectId _object;
};

}  // namespace Varkel
