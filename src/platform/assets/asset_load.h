#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/assets/assets.h"

namespace Varkel {

enum class LoadStatus { None, Succeeded, Failed };

/// A handle to an asset that is being loaded. It completes in a later frame; copies share the one load.
class AssetLoad {
public:
    using Callback = std::function<void(const AssetLoad&)>;

    /// Not valid.
    AssetLoad() = default;

    /// A failure is logged, and reported through the handle.
    static AssetLoad Start(std::string path);
    /// Loads a template and then copies it under `parent`. The result is the copy.
    static AssetLoad StartInstance(std::string path, Transform* parent = nullptr);

    /// False for the default handle and after `Release`.
    bool IsValid() const;
    LoadStatus Status() const;
    bool IsDone() const { return Status() != LoadStatus::None; }
    /// From 0 to 1.
    float PercentComplete() const { return IsDone() ? 1 : 0; }
    /// Why it failed.
    std::string Error() const;

    /// What was loaded, as in `Assets::Load`; null before success, after `Release`, or when it is not a `T`.
    template <class T = Object>
    T* Result() const {
        Object* result = ResultObject();
        return result ? Assets::As<T>(*result) : nullptr;
    }

    /// Never calls from inside this call: a load that is already done reports in the next frame.
    void OnCompleted(Callback callback) const;

    /// Lets go of the result, and destroys it if it is a copy. A pending load is dropped without reporting.
    void Release();

private:
    struct State;
    class Queue;

    Object* ResultObject() const;

    std::shared_ptr<State> _state;
};

}  // namespace Varkel
