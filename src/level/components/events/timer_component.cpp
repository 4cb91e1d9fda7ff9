/*
 * Runs one routine that compares the elapsed seconds with the time at `_index` and fires that
 * index as the output. Every start rewinds the index.
 */
#include "level/components/events/timer_component.h"

#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(TimerComponent, _times, _connections, startOnAwake);

void TimerComponent::Data::Start(const InitArgs&) {
    if (startOnAwake) StartTimer();
}

Value TimerComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case kStart: StartTimer(); break;
        case kStop: _routine.Stop(); break;
        case kSetTime: _times = {input.AsFloat()}; break;
    }
    return {};
}

void TimerComponent::Data::StartTimer() {
    // Ends a run in progress, so that two routines do not advance the same `_index`.
    _routine.Stop();
    _index = 0;
    _routine = Player().GetFixedActionManager().DoRoutine([this](float seconds) { UpdateTime(seconds); });
}

void TimerComponent::Data::UpdateTime(float seconds) {
    if (_index >= _times.size()) {
        _routine.Stop();  // The list is empty, or was shortened under the running timer.
        return;
    }
    // Times count from the start, not from the previous output: with {1, 1.5} the second fires at
    // 1.5 s. The negated test also keeps a NaN from firing.
    if (!(seconds >= _times[_index])) return;

    const int reached = static_cast<int>(_index++);
    // Stops before firing, because a target may start this timer again from within `Fire`, and a
    // later stop would end that new run.
    if (_index == _times.size()) _routine.Stop();
    Fire(reached);
}

}  // namespace Varkel
