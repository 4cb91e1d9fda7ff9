/*
 * Keeps waits and delayed calls in one list and fires them from two passes, `RunDue` for those
 * that count seconds and `RunEndOfFrame` for the rest. Stopping or cancelling only marks a timer
 * as ended; the sweep that closes `RunDue` removes it, so callbacks may start and stop timers
 * during either pass.
 */
#include "platform/scene/timers.h"

namespace Varkel {
namespace {

/// Frame lengths that add up to the delay on paper end it, whatever rounding made of them.
constexpr float kTolerance = 1e-5f;

}  // namespace

WaitId Timers::Wait(Behaviour& owner, Clock clock, float seconds, std::function<void()> callback) {
    const SceneObject& object = owner.GetSceneObject();
    // An inactive object gets the empty id and no timer. Real ids start at 1, which is how
    // `IsWait` tells waits from calls.
    if (!object.ActiveInHierarchy()) return {};
    const WaitId id{++_lastId};
    _timers.push_back(
        {owner, clock, seconds, 0, std::move(callback), Time::FrameCount() + 1, id, object._deactivations});
    return id;
}

void Timers::StopWaits(const Behaviour& owner, std::optional<WaitId> only) {
    for (Timer& timer : _timers) {
        if (timer.IsWait() && timer.owner == &owner && (!only || timer.id == *only)) timer.ended = true;
    }
}

// The id stays empty, so deactivating the object does not void the call as it would a wait.
void Timers::Invoke(Behaviour& owner, std::string name, float delay, float interval, std::function<void()> callback) {
    _timers.push_back({.owner = owner,
                       .secondsLeft = delay,
                       .interval = interval,
                       .callback = std::move(callback),
                       .firstFrame = Time::FrameCount() + 1,
                       .name = std::move(name)});
}

void Timers::CancelInvoke(const Behaviour& owner, std::string_view name) {
    for (Timer& timer : _timers) timer.ended |= IsCall(timer, owner, name);
}

bool Timers::IsInvoking(const Behaviour& owner, std::string_view name) const {
    return std::ranges::any_of(_timers, [&](const Timer& timer) { return IsCall(timer, owner, name); });
}

void Timers::RunDue() {
    for (Timer& timer : _timers) {
        // The loop also reaches timers that callbacks append; `firstFrame` holds those back, so a
        // delay of 0 set in frame 7 fires in frame 8 at the earliest.
        if (timer.clock == Clock::EndOfFrame || Time::FrameCount() < timer.firstFrame || !IsLive(timer)) continue;
        timer.secondsLeft -= timer.clock == Clock::Game ? Time::Delta() : Time::UnscaledDelta();
        if (timer.secondsLeft <= kTolerance) Fire(timer);
    }
    _timers.remove_if(std::not_fn(IsLive));
}

void Timers::RunEndOfFrame() {
    // Waits added by callbacks of this pass get higher ids and so stay for the next one.
    const WaitId lastOfThisFrame{_lastId};
    for (Timer& timer : _timers) {
        if (timer.clock == Clock::EndOfFrame && timer.id <= lastOfThisFrame && IsLive(timer)) Fire(timer);
    }
}

bool Timers::IsLive(const Timer& timer) {
    if (timer.ended || !timer.owner) return false;
    // A wait begun at count 2 is dead at count 3, even if the object is active again by then.
    return !timer.IsWait() || timer.deactivations == timer.owner->GetSceneObject()._deactivations;
}

bool Timers::IsCall(const Timer& timer, const Behaviour& owner, std::string_view name) {
    // An empty name matches all of the owner's calls.
    return !timer.IsWait() && IsLive(timer) && timer.owner == &owner && (name.empty() || timer.name == name);
}

void Timers::Fire(Timer& timer) {
    // Set before the callback runs, so that a repeating call can cancel itself from inside it.
    timer.ended = timer.interval <= 0;
    // Adding the interval keeps the overshoot: a call 0.02 late on an interval of 0.5 has 0.48
    // left.
    timer.secondsLeft += timer.interval;
    timer.owner->Guard(timer.callback);
}

}  // namespace Varkel
