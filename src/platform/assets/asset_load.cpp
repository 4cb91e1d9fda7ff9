/*
 * Puts off loads until the Requests phase and then reports them to callbacks. Copies of a handle
 * share one State, and the queue holds handles that still have to load or have callbacks waiting.
 * A load that throws ends as a status and a text in that state.
 */
#include "platform/assets/asset_load.h"

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/instantiate.h"

namespace Varkel {

struct AssetLoad::State {
    std::string path;
    bool instantiates = false;
    Ref<Transform> parent;

    LoadStatus status = LoadStatus::None;
    bool released = false;
    Ref<Object> result;
    std::string error;
    std::vector<Callback> callbacks;

    void Load() {
        try {
            if (instantiates) {
                result = Instantiate(Assets::Load<SceneObject>(path), parent.Get());
            } else {
                result = Assets::LoadObject(path);
            }
            status = LoadStatus::Succeeded;
        } catch (const std::exception& failure) {
            error = failure.what();
            status = LoadStatus::Failed;
            Log::Error("{}", error);
        }
    }
};

/// The loads that have something to do or to report in the next frame.
class AssetLoad::Queue : public System {
public:
    std::vector<AssetLoad> waiting;

    ~Queue() override {
        // A callback may own the handle that owns it.
        for (const AssetLoad& load : waiting) load._state->callbacks.clear();
    }

    void Run(Phase phase) override {
        if (phase != Phase::Requests) return;
        // The list is taken out first, because a callback may start a load or register another
        // callback. Those land in the new list and wait for the next run.
        for (const AssetLoad& load : std::exchange(waiting, {})) {
            // A finished load can be queued again just to report, so it must not load twice.
            if (load.IsValid() && !load.IsDone()) load._state->Load();
            // Emptying the list first means that a load queued twice still calls each callback
            // once, and that a callback may call Release while this loop runs.
            for (const Callback& callback : std::exchange(load._state->callbacks, {})) Report(load, callback);
        }
    }

private:
    static void Report(const AssetLoad& load, const Callback& callback) {
        try {
            callback(load);
        } catch (const std::exception& error) {
            Log::Error("{} (after loading \"{}\")", error.what(), load._state->path);
        }
    }
};

AssetLoad AssetLoad::Start(std::string path) {
    AssetLoad load;
    load._state = std::make_shared<State>(State{std::move(path)});
    Engine::Get<Queue>().waiting.push_back(load);
    return load;
}

AssetLoad AssetLoad::StartInstance(std::string path, Transform* parent) {
    // Start only queues, and the queued copy shares this state, so the fields set below are in
    // place before Load reads them.
    AssetLoad load = Start(std::move(path));
    load._state->instantiates = true;
    load._state->parent = parent;
    return load;
}

bool AssetLoad::IsValid() const {
    return _state && !_state->released;
}

LoadStatus AssetLoad::Status() const {
    return _state ? _state->status : LoadStatus::None;
}

std::string AssetLoad::Error() const {
    return _state ? _state->error : "";
}

void AssetLoad::OnCompleted(Callback callback) const {
    if (!IsValid()) throw InvalidOperationError("The load is not valid.");
    _state->callbacks.push_back(std::move(callback));
    // A pending load is still in the queue and will find the callback there.
    if (IsDone()) Engine::Get<Queue>().waiting.push_back(*this);
}

void AssetLoad::Release() {
    if (!IsValid()) return;
    // Only a copy is destroyed; a loaded asset or template is shared with others.
    if (_state->instantiates && _state->result) _state->result->Destroy();
    _state->released = true;
    _state->result = nullptr;
    _state->callbacks.clear();
}

Object* AssetLoad::ResultObject() const {
    return _state ? _state->result.Get() : nullptr;
}

}  // namespace Varkel
