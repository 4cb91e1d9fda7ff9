#pragma once

#include "platform/base/value.h"

namespace Varkel {

class LogicConnections;

/// An end of a logic link: a level component, or a behaviour of a spawned object that takes part in the wiring.
class ILogicComponent {
public:
    /// Receives `input` on the numbered input `index`. The answer goes back to the sender, which may be null.
    virtual Value HandleInput(ILogicComponent* sender, int index, const Value& input) = 0;

    /// The outgoing links; null for something that has no outputs.
    virtual LogicConnections* Connections() = 0;

    /// Replaces the outgoing links. Something that has no outputs ignores it.
    virtual void SetConnections(const LogicConnections& connections);

protected:
    ~ILogicComponent() = default;
};

/// The float in `input` as an index, cut toward zero. Any other kind of value throws.
int InputIndex(const Value& input);

/// The live `T` in `input`. Anything else throws, none included.
template <class T>
T& InputObject(const Value& input) {
    if (T* object = input.AsObject<T>()) return *object;
    throw NullReferenceError("A logic link gave nothing where an object is needed.");
}

}  // namespace Varkel
