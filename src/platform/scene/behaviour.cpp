/*
 * Passes waits and delayed calls to the engine's `Timers` with the behaviour as their owner, so
 * that cancelling touches only its own. It also enters the behaviour in the `BehaviourList`
 * whenever it starts to run.
 */
#include "platform/scene/behaviour.h"

#include "platform/reflect/describe.h"
#include "platform/scene/behaviour_list.h"
#include "platform/scene/timers.h"

namespace Varkel {

VARKEL_FIELDS(Behaviour);

WaitId Behaviour::After(float gameSeconds, std::function<void()> callback) {
    return Engine::Get<Timers>().Wait(*this, Timers::Clock::Game, gameSeconds, std::move(callback));
}

WaitId Behaviour::AfterRealSeconds(float seconds, std::function<void()> callback) {
    return Engine::Get<Timers>().Wait(*this, Timers::Clock::Real, seconds, std::move(callback));
}

WaitId Behaviour::NextFrame(std::function<void()> callback) {
    // Runs on the real clock, so halted game time does not hold it up.
    return AfterRealSeconds(0, std::move(callback));
}

WaitId Behaviour::AtEndOfFrame(std::function<void()> callback) {
    return Engine::Get<Timers>().Wait(*this, Timers::Clock::EndOfFrame, 0, std::move(callback));
}

void Behaviour::StopWait(WaitId wait) {
    Engine::Get<Timers>().StopWaits(*this, wait);
}

void Behaviour::StopAllWaits() {
    // No id means all of this behaviour's waits.
    Engine::Get<Timers>().StopWaits(*this, std::nullopt);
}

void Behaviour::Invoke(std::string name, float delay, std::function<void()> callback) {
    // An interval of 0 makes it a single call.
    InvokeRepeating(std::move(name), delay, 0, std::move(callback));
}

void Behaviour::InvokeRepeating(std::string name, float delay, float interval, std::function<void()> callback) {
    Engine::Get<Timers>().Invoke(*this, std::move(name), delay, interval, std::move(callback));
}

void Behaviour::CancelInvoke(std::string_view name) {
    Engine::Get<Timers>().CancelInvoke(*this, name);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return Engine::Get<Timers>().IsInvoking(*this, name);
}

void Behaviour::OnRunningChanged() {
    // Must come before `Add`, which copies the count into the new entry. Enabled, disabled and
    // enabled again counts 1, 2, 3: the entry made at 1 no longer matches, and only the one made
    // at 3 gets hooks.
    ++_runs;
    if (IsActiveAndEnabled()) Engine::Get<BehaviourList>().Add(*this);
}

}  // namespace Varkel
