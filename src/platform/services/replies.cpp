/*
 * Queues callbacks and runs them in order of posting at the requests phase; a standard exception
 * from one is logged and the rest still run.
 */
#include "platform/services/replies.h"

#include <utility>

#include "platform/base/log.h"

namespace Varkel {

void Replies::Post(std::function<void()> reply) {
    if (reply) Engine::Get<Replies>()._pending.push_back(std::move(reply));
}

void Replies::Run(Phase phase) {
    if (phase != Phase::Requests || _pending.empty()) return;
    // The queue is emptied before the loop, so a reply that posts another does not disturb it; the
    // new one waits for the next run.
    for (const auto& reply : std::exchange(_pending, {})) {
        try {
            reply();
        } catch (const std::exception& error) {
            Log::Error("The callback of a service failed: {}", error.what());
        }
    }
}

}  // namespace Varkel
