/*
 * Counts the completions of its loads and raises one event when a started group has none pending.
 * Each load's callback leads to `OperationCompleted`, and both that and `Start` end in
 * `UpdateStatus`, so loads may finish before or after the start.
 */
#include "core/loading/async_operation_group.h"

namespace Varkel {

void AsyncOperationGroup::Add(AssetLoad operation) {
    operation.OnCompleted([self = shared_from_this(), generation = _generation](const AssetLoad& completed) {
        if (self->_generation == generation) self->OperationCompleted(completed);
    });
    _operations.push_back(std::move(operation));
}

void AsyncOperationGroup::Start() {
    _started = true;
    UpdateStatus();
}

void AsyncOperationGroup::Destroy() {
    _operations.clear();
    _completedCount = 0;
    _started = _failed = false;
    // Callbacks of forgotten loads still hold the old number and are ignored when they arrive.
    ++_generation;
}

float AsyncOperationGroup::Progress() const {
    if (!_started) return 0;
    // A started group without loads counts as done, which also avoids dividing by zero.
    if (_operations.empty()) return 1;
    float sum = 0;
    for (const AssetLoad& operation : _operations) sum += operation.PercentComplete();
    return sum / static_cast<float>(OperationCount());
}

AssetLoad AsyncOperationGroup::GetOperation(int index) const {
    if (index < 0 || index >= OperationCount()) throw ArgumentOutOfRangeError("Index was out of range.");
    return _operations[index];
}

std::string AsyncOperationGroup::ToString() const {
    return "Varkel.AsyncOperationGroup: " + std::to_string(OperationCount());
}

void AsyncOperationGroup::OperationCompleted(const AssetLoad& operation) {
    ++_completedCount;
    if (operation.Status() == LoadStatus::Failed) {
        _failed = true;
        _exception = operation.Error();
    }
    UpdateStatus();
}

void AsyncOperationGroup::UpdateStatus() {
    // One failure does not end the wait: of three loads, the third completion raises the event, as
    // `Failed` if any failed. A fourth load added later makes it 3 of 4, and its completion raises
    // the event again.
    if (!_started || _completedCount != OperationCount()) return;
    _status = _failed ? LoadStatus::Failed : LoadStatus::Succeeded;
    const auto keepAlive = shared_from_this();  // A listener may drop the last handle.
    OnCompleted(*this);
}

}  // namespace Varkel
