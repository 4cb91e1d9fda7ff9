#pragma once

#include <deque>
#include <functional>

#include "platform/scene/engine.h"

namespace Varkel {

/// Lets a local service answer the way a remote one would: after its caller has returned.
class Replies : public System {
public:
    /// Runs `reply` early in the next frame, in the order of posting.
    static void Post(std::function<void()> reply);

private:
    void Run(Phase phase) override;

    std::deque<std::function<void()>> _pending;
};

}  // namespace Varkel
