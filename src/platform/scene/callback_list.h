#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/value.h"

namespace Varkel {

class ContentReader;
class Json;

/// An event whose first listeners are written in content:
/// `[{ "target": "../Door", "method": "SetActive", "argument": false }]`.
class CallbackList : public Event<> {
    VARKEL_RECORD(CallbackList);

    struct Call {
        VARKEL_RECORD(Call);

        /// A component, or an object: then the method is the object's own or that of any component on it.
        Ref<Object> target;
        std::string method;
        Value argument;

        void ReadContent(const Json& json, ContentReader& reader);
    };

    /// Makes the authored calls, then calls the listeners added in code.
    void operator()() const;

    void ReadContent(const Json& json, ContentReader& reader);

    std::vector<Call> calls;
};

}  // namespace Varkel
