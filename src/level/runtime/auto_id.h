#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

namespace Varkel {

/// Hands out positive ids, reusing returned ones oldest first. `Engine::Get<AutoID>()` is the shared one.
/// Any thread may use it.
class AutoID {
public:
    /// Takes an id and makes it the current one.
    std::uint32_t Next();

    /// The current id; 1 before any has been taken.
    std::uint32_t ID() const;
    std::string ToString() const { return std::to_string(ID()); }

    /// Gives the current id back.
    void Dispose();

    /// Makes fresh ids start at 1 again. Returned ids stay queued.
    void Reset();

    /// Takes the oldest returned id out of the queue; 0 when there is none.
    std::uint32_t GetAvailableIndex();

private:
    mutable std::recursive_mutex _lock;
    std::deque<std::uint32_t> _reUse;
    std::uint32_t _usedCounter = 0;
    std::uint32_t _id = 1;
};

}  // namespace Varkel
