#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_load.h"
#include "platform/base/event.h"

namespace Varkel {

/// Several asset loads with one completion. Pending loads keep the group alive, so it need not be held.
class AsyncOperationGroup : public std::enable_shared_from_this<AsyncOperationGroup> {
    struct MadeByNew {};

public:
    static std::shared_ptr<AsyncOperationGroup> New() { return std::make_shared<AsyncOperationGroup>(MadeByNew{}); }
    explicit AsyncOperationGroup(MadeByNew) {}

    /// Raised whenever a started group has nothing left pending, failures or not.
    Event<AsyncOperationGroup&> OnCompleted;

    void Add(AssetLoad operation);
    /// With nothing pending the group completes inside this call.
    void Start();
    void Execute() { Start(); }
    /// Forgets the operations, pending ones too, without releasing them. Status and listeners stay.
    void Destroy();

    /// The mean of the loads' progress; 0 before `Start`.
    float Progress() const;
    /// `None` until the group first completes.
    LoadStatus Status() const { return _status; }
    /// The error of the last load that failed.
    const std::string& Exception() const { return _exception; }

    int OperationCount() const { return static_cast<int>(_operations.size()); }
    AssetLoad GetOperation(int index) const;
    std::string ToString() const;

private:
    void OperationCompleted(const AssetLoad& operation);
    void UpdateStatus();

    std::vector<AssetLoad> _operations;
    int _completedCount = 0;
    int _generation = 0;  ///< Tells the completions of forgotten operations from current ones.
    bool _started = false;
    bool _failed = false;
    LoadStatus _status = LoadStatus::None;
    std::string _exception;
};

}  // namespace Varkel
