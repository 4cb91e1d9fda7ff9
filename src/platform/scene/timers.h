#pragma once

#include <list>
#include <optional>

#include "platform/scene/behaviour.h"

namespace Varkel {

/// The waits and delayed calls of all behaviours. See `Behaviour` for their rules.
class Timers {
public:
    enum class Clock { Game, Real, EndOfFrame };

    WaitId Wait(Behaviour& owner, Clock clock, float seconds, std::function<void()> callback);
    /// Stops one of the owner's waits, or all.
    void StopWaits(const Behaviour& owner, std::optional<WaitId> only);

    /// An `interval` of 0 calls once.
    void Invoke(Behaviour& owner, std::string name, float delay, float interval, std::function<void()> callback);
    void CancelInvoke(const Behaviour& owner, std::string_view name);
    bool IsInvoking(const Behaviour& owner, std::string_view name) const;

    void RunDue();
    void RunEndOfFrame();

private:
    struct Timer {
        Ref<Behaviour> owner;
        Clock clock = Clock::Game;
        float secondsLeft = 0;
        float interval = 0;
        std::function<void()> callback;
        int firstFrame = 0;
        /// A wait has an id, and the count of its object's deactivations; a delayed call has a name.
        WaitId id{};
        int deactivations = 0;
        std::string name;
        bool ended = false;

        bool IsWait() const { return id != WaitId{}; }
    };

    static bool IsLive(const Timer& timer);
    static bool IsCall(const Timer& timer, const Behaviour& owner, std::string_view name);
    static void Fire(Timer& timer);

    std::list<Timer> _timers;  // A list, because callbacks add to it while they run from it.
    uint64_t _lastId = 0;
};

}  // namespace Varkel
