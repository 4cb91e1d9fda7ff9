/*
 * Ticks timed actions and endless routines that live in reusable slots, with their callbacks kept
 * apart at fixed addresses so that a callback may add work and move the records. A handle finds
 * its record by slot and id, and a mismatch means that the work has ended. Update first reclaims
 * freed slots, then visits the records that existed when the visit began. An action's slot is
 * freed before its last callbacks run, so they already see it as finished.
 */
#include "core/scheduling/action_manager.h"

#include "core/containers/exposed_list.h"
#include "core/scheduling/closure_store.h"
#include "platform/scene/time.h"

namespace Varkel {
namespace {

struct ActionClosures {
    ActionManager::ActionUpdate updateProgress;
    ActionManager::ActionComplete onFinish;
    std::any data;
};

struct InternalRoutine {
    int id = 0;
    float currentTime = 0;
    ActionManager::RoutineCallback* closures = nullptr;
};

/// Records in slots that are reused in place. Ids only grow, and 0 marks a free slot.
template <class Record>
class Slots {
    using Closures = std::remove_pointer_t<decltype(Record::closures)>;

public:
    int Count() const { return _records.Count(); }
    int LastId() const { return _lastId; }

    /// Keeps freed closures alive for as long as the result lives.
    auto BeginCalls() { return typename ClosureStore<Closures>::CallScope(_closures); }

    /// Stores a record under the next id and returns its slot.
    int Add(Record record, Closures closures) {
        record.id = ++_lastId;
        record.closures = _closures.Add(std::move(closures));
        const int index = GetIndexToAdd();
        _records.array[index] = record;
        return index;
    }

    // Without the test for 0, a default handle, with index 0 and id 0, would match a free first
    // slot. The pointer holds only until the next Add, which may move the records.
    Record* Find(int index, int id) {
        return id != 0 && index < Count() && _records.array[index].id == id ? &_records.array[index] : nullptr;
    }

    void Free(Record& record) {
        _hasFreed = true;
        // The record is emptied before Release, which outside a call scope destroys the closures
        // at once and so may run destructors that come back here.
        _closures.Release(std::exchange(record, {}).closures);
    }

    void Clear() {
        // Delays the destructors of the closures until the list and the next index are reset. The
        // last id stays, so older handles cannot match new records.
        const auto scope = BeginCalls();
        ForEachExisting([this](Record& record) { Free(record); });
        _records.ClearFast();
        _indexToAdd = 0;
    }

    /// Visits the records that exist now and still do when their turn comes. `visit` must be done with the record
    /// before it calls anything that could add another.
    void ForEachExisting(auto visit) {
        const auto scope = BeginCalls();
        // Work added by a callback may land in a slot still ahead; with a last id of 7, it gets 8
        // or more and is passed over.
        const int lastId = _lastId;
        for (int i = 0; i < Count(); ++i) {
            Record& record = _records.array[i];
            if (record.id != 0 && record.id <= lastId) visit(record);
        }
    }

    /// Makes the slots freed since the last call available again and drops those at the end.
    void Reclaim() {
        // Slots with ids 4, 0, 6, 0, 0 shrink to 4, 0, 6, and the next record goes to slot 1.
        if (!std::exchange(_hasFreed, false)) return;
        while (Count() > 0 && _records.Last().id == 0) _records.RemoveLastFast();
        _indexToAdd = NextFree(0);
    }

private:
    int NextFree(int index) const {
        while (index < Count() && _records.array[index].id != 0) ++index;
        return index;
    }

    int GetIndexToAdd() {
        const int index = _indexToAdd;
        if (index == Count()) _records.AddFast();
        _indexToAdd = NextFree(index + 1);
        return index;
    }

    ExposedList<Record> _records;
    ClosureStore<Closures> _closures;
    int _indexToAdd = 0;
    int _lastId = 0;
    bool _hasFreed = false;
};

}  // namespace

struct ActionManager::InternalAction {
    int id = 0;
    float currentTime = 0;
    float time = 0;
    ActionClosures* closures = nullptr;
};

/// Shared so that a tick can outlive a manager that one of its callbacks destroys, and handles can tell.
struct ActionManager::State {
    Slots<InternalAction> actions;
    Slots<InternalRoutine> routines;
    bool abandoned = false;

    void Tick(InternalAction& action, float deltaTime) {
        // Taken before Free empties the record. The closures outlive it because the visiting loop
        // holds a call scope.
        const ActionClosures& closures = *action.closures;
        action.currentTime += deltaTime;
        // A time of 0 skips this branch, and so its division, at the first tick. With a time of 2
        // and ticks of 0.5, progress is 0.25, 0.5, 0.75 and then 1.
        if (!(action.time <= action.currentTime)) {
            closures.updateProgress({action.currentTime / action.time, closures.data});
            return;
        }
        actions.Free(action);
        // A literal 1, since the ratio could overshoot. The callback may destroy the manager,
        // hence the check after it.
        closures.updateProgress({1, closures.data});
        if (!abandoned) closures.onFinish(closures.data, true);
    }

    void Stop(InternalAction& action) {
        // Stop is also called outside a tick, where no other scope would keep the closures alive
        // through the callback.
        const auto scope = actions.BeginCalls();
        const ActionClosures& closures = *action.closures;
        actions.Free(action);
        closures.onFinish(closures.data, false);
    }
};

ActionManager::ActionManager() : _state(std::make_shared<State>()) {}

ActionManager::~ActionManager() {
    // A tick in progress still holds the state: the flag holds back a pending finish callback, and
    // the emptied lists end its loops.
    _state->abandoned = true;
    _state->actions.Clear();
    _state->routines.Clear();
}

ActionManager::Action ActionManager::DoTimedAction(float time, ActionUpdate updateProgress, ActionComplete onFinish,
                                                   std::any data) {
    Action handle;
    handle._manager = _state;
    handle._index =
        _state->actions.Add({.time = time}, {std::move(updateProgress), std::move(onFinish), std::move(data)});
    handle._id = _state->actions.LastId();
    return handle;
}

ActionManager::Routine ActionManager::DoRoutine(RoutineCallback callback) {
    Routine handle;
    handle._manager = _state;
    handle._index = _state->routines.Add({}, std::move(callback));
    handle._id = _state->routines.LastId();
    return handle;
}

void ActionManager::Update(float deltaTime) {
    const std::shared_ptr<State> keepAlive = _state;
    State& state = *keepAlive;

    state.actions.Reclaim();
    state.actions.ForEachExisting([&](InternalAction& action) { state.Tick(action, deltaTime); });

    // Routines are reclaimed and their last id is read after the actions have run, which lets a
    // routine started by an action join this tick.
    state.routines.Reclaim();
    state.routines.ForEachExisting([deltaTime](InternalRoutine& routine) {
        routine.currentTime += deltaTime;
        (*routine.closures)(routine.currentTime);
    });
}

void ActionManager::Update() {
    Update(Time::Delta());
}

void ActionManager::StopAllActions() {
    const std::shared_ptr<State> state = _state;
    state->actions.ForEachExisting([&](InternalAction& action) { state->Stop(action); });
    state->actions.Clear();
    state->routines.Clear();
}

int ActionManager::ActionCount() const {
    return _state->actions.Count();
}

int ActionManager::RoutineCount() const {
    return _state->routines.Count();
}

ActionManager::InternalAction* ActionManager::Action::Find() const {
    const auto state = _manager.lock();
    return state ? state->actions.Find(_index, _id) : nullptr;
}

bool ActionManager::Action::Stop() {
    InternalAction* action = Find();
    if (!action) return false;
    // Cleared first: the finish callback may store a new action in this very handle.
    const auto state = std::exchange(_manager, {}).lock();
    _id = 0;
    state->Stop(*action);
    return true;
}

bool ActionManager::Action::UpdateImmediate() const {
    const InternalAction* action = Find();
    if (!action) return false;
    const auto state = _manager.lock();
    const auto scope = state->actions.BeginCalls();
    // An action of length 0 that has not ticked yet reports 1 instead of dividing by 0.
    const float progress = action->time > 0 ? action->currentTime / action->time : 1;
    action->closures->updateProgress({progress, action->closures->data});
    return true;
}

std::any ActionManager::Action::Data() const {
    const InternalAction* action = Find();
    return action ? action->closures->data : std::any();
}

void ActionManager::Action::SetData(std::any value) const {
    if (InternalAction* action = Find()) action->closures->data = std::move(value);
}

ActionManager::ActionComplete ActionManager::Action::OnFinish() const {
    const InternalAction* action = Find();
    return action ? action->closures->onFinish : ActionComplete();
}

void ActionManager::Action::SetOnFinish(ActionComplete value) const {
    if (InternalAction* action = Find()) action->closures->onFinish = std::move(value);
}

bool ActionManager::Routine::IsFinished() const {
    const auto state = _manager.lock();
    return !state || !state->routines.Find(_index, _id);
}

bool ActionManager::Routine::Stop() {
    if (IsFinished()) return false;
    const auto state = std::exchange(_manager, {}).lock();
    // The handle's id is zeroed before Free, whose release may destroy the callback and whatever
    // it holds.
    state->routines.Free(*state->routines.Find(_index, std::exchange(_id, 0)));
    return true;
}

void ActionManager::Routine::EnsureRunning(ActionManager& manager, RoutineCallback callback) {
    // A routine still running on another manager also counts, and `callback` is then dropped.
    if (IsFinished()) *this = manager.DoRoutine(std::move(callback));
}

}  // namespace Varkel
