#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {

/// The enabled behaviours, in the order they get their frame hooks.
class BehaviourList {
public:
    /// The behaviour joins at the start of the next pass, and leaves by itself when it is disabled.
    void Add(Behaviour& behaviour);

    /// Takes in the newcomers and gives those that never had it their first-frame hook.
    void RunFirstFrameHooks();

    /// One pass of a hook over all of them.
    void Run(void (Behaviour::*hook)());

private:
    struct Entry {
        Ref<Behaviour> behaviour;
        uint32_t run;
        int order;

        /// Null once it has been disabled, even if it was enabled again: that made a new entry.
        Behaviour* Get() const;
    };

    std::vector<Entry> _entries;
    std::vector<Entry> _newcomers;
};

}  // namespace Varkel
