/*
 * Runs routines against one clock per manager: a record keeps its start time and length, and
 * progress is worked out from these at each tick. Records sit in numbered slots that are reused,
 * so handles also carry a unique id that tells a routine from a later one in the same slot.
 * Running out and being stopped both go through Finish, which frees the slot and calls the finish
 * callback.
 */
#include "core/scheduling/routine_manager.h"

#include <algorithm>

#include "core/containers/auto_indexed_map.h"
#include "core/scheduling/closure_store.h"
#include "platform/scene/time.h"

namespace Varkel {

struct RoutineManager::Closures {
    RoutineUpdate updateProgress;
    RoutineFinish onFinish;
    std::any data;
};

/// Shared so that a tick can outlive a manager that one of its callbacks destroys, and handles can tell.
struct RoutineManager::State {
    using CallScope = ClosureStore<Closures>::CallScope;

    RoutineManager* owner = nullptr;
    AutoIndexedMap<InternalRoutine> routines;
    ClosureStore<Closures> closures;
    // The first routine gets 0, the same as a default handle, which stays apart because it has no
    // manager.
    int uniqueIdCounter = 0;
    float currentTime = 0;
    float deltaTime = 0;

    bool IsFinished(const InternalRoutine& routine) const {
        // Started at 3 with duration 2, a routine is over once the clock reads 5.
        return routine.duration >= 0 && routine.duration <= currentTime - routine.startTime;
    }

    float Progress(const InternalRoutine& routine) const {
        const float elapsed = currentTime - routine.startTime;
        // Duration 4 after 1 second gives 0.25; durations of 0 or less give the seconds themselves
        // and avoid the division.
        return routine.duration > 0 ? std::clamp(elapsed / routine.duration, 0.0f, 1.0f) : elapsed;
    }

    InternalRoutine* Find(int slot, int uniqueId) {
        InternalRoutine* routine = routines.Find(slot);
        return routine && routine->uniqueId == uniqueId ? routine : nullptr;
    }

    void Finish(int slot, bool complete) {
        const CallScope scope(closures);
        Closures* ended = routines[slot].closures;
        // The slot is freed before the callback, which may start a routine in it. The scope keeps
        // the released closures alive until the callback returns.
        routines.RemoveUnsafe(slot);
        closures.Release(ended);
        ended->onFinish(complete, ended->data);
    }
};

RoutineManager::RoutineManager() : _state(std::make_shared<State>()) {
    _state->owner = this;
}

RoutineManager::~RoutineManager() {
    _state->owner = nullptr;
    // Leaves a running tick nothing more to visit. The closures stay until the state itself goes.
    _state->routines.Clear();
}

RoutineManager::Routine RoutineManager::DoRoutine(RoutineUpdate updateProgress, float duration, RoutineFinish onFinish,
                                                  std::any data) {
    Routine handle;
    handle._manager = _state;
    handle._uniqueId = _state->uniqueIdCounter++;
    handle._index = _state->routines.AddElement({
        .uniqueId = handle._uniqueId,
        .startTime = _state->currentTime,
        .duration = duration,
        .closures = _state->closures.Add({std::move(updateProgress), std::move(onFinish), std::move(data)}),
    });
    _state->routines[handle._index].id = handle._index;
    return handle;
}

RoutineManager::Routine RoutineManager::DoAction(RoutineFinish onFinish, float time, RoutineUpdate updateProgress,
                                                 std::any data) {
    return DoRoutine(std::move(updateProgress), time, std::move(onFinish), std::move(data));
}

void RoutineManager::Update(float deltaTime) {
    const std::shared_ptr<State> keepAlive = _state;
    State& state = *keepAlive;
    // Declared after keepAlive, so the scope closes, and sweeps the store, while the state still
    // exists.
    const State::CallScope scope(state.closures);
    state.currentTime += deltaTime;
    state.deltaTime = deltaTime;

    for (int slot = 0; slot < state.routines.Capacity(); ++slot) {
        const InternalRoutine* live = state.routines.Find(slot);
        if (!live) continue;
        const InternalRoutine routine = *live;  // The callback may move or free the slot.
        routine.closures->updateProgress(state.Progress(routine), routine.closures->data);
        // The update callback may have stopped this routine and started another in its slot; the
        // unique id keeps that one from being finished in its place.
        if (state.IsFinished(routine) && state.Find(slot, routine.uniqueId)) state.Finish(slot, true);
    }
}

void RoutineManager::Update() {
    Update(Time::Delta());
}

void RoutineManager::StopAllRoutines() {
    const std::shared_ptr<State> state = _state;
    for (int slot : state->routines.GetKeyEnumerator()) state->Finish(slot, false);
}

int RoutineManager::RoutineCount() const {
    return _state->routines.Count();
}

RoutineManager::InternalRoutine* RoutineManager::Routine::Find(State* state) const {
    return state ? state->Find(_index, _uniqueId) : nullptr;
}

bool RoutineManager::Routine::IsFinished() const {
    const auto state = _manager.lock();
    const InternalRoutine* routine = Find(state.get());
    // Also true during the last update callback, while the record still exists. Stop looks for the
    // record alone, so there it can still end the routine with false.
    return !routine || state->IsFinished(*routine);
}

float RoutineManager::Routine::Progress() const {
    const auto state = _manager.lock();
    const InternalRoutine* routine = Find(state.get());
    return routine ? state->Progress(*routine) : 0;
}

void RoutineManager::Routine::Stop() const {
    const auto state = _manager.lock();
    if (Find(state.get())) state->Finish(_index, false);
}

RoutineFinish RoutineManager::Routine::OnFinish() const {
    return IsFinished() ? RoutineFinish() : Find(_manager.lock().get())->closures->onFinish;
}

void RoutineManager::Routine::SetOnFinish(RoutineFinish value) const {
    if (!IsFinished()) Find(_manager.lock().get())->closures->onFinish = std::move(value);
}

float RoutineManager::Routine::DeltaTime() const {
    const auto state = _manager.lock();
    return state ? state->deltaTime : 0;
}

RoutineManager* RoutineManager::Routine::Manager() const {
    const auto state = _manager.lock();
    // Null as well during a tick whose manager was destroyed.
    return state ? state->owner : nullptr;
}

bool RoutineManager::Routine::TryGetInternalRoutine(InternalRoutine& record) const {
    record = {};
    const auto state = _manager.lock();
    // Use `record` only on true: when another routine has taken the slot, it holds that one's
    // data.
    return state && state->routines.TryGetElement(_index, record) && record.uniqueId == _uniqueId;
}

}  // namespace Varkel
