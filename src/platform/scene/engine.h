#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/math/random_generator.h"

namespace Varkel {

/// The steps of a frame at which systems work, in order. The comments place the behaviours' hooks among them.
enum class Phase {
    Input,     ///< Read the window and injected input.
    Pointers,  ///< Deliver pointer events to menus.
    Requests,  ///< Complete asset loads, web requests and ads.
    // First-frame hooks. Then, for each physics step that is due: physics-step hooks, and
    Drive,     ///< Ragdoll muscles.
    Simulate,  ///< 3D and 2D physics.
    Contacts,  ///< Deliver the contacts of this step.
    // Once a frame again:
    Interpolate,  ///< Move transforms between their bodies' last two poses.
    // Frame hooks, timers.
    RigPose,  ///< Give the ragdolls' skeletons their animated poses back, for the animators to work on.
    Animate,
    RagdollPose,  ///< Put the ragdolls' bodies onto their drawn skeletons.
    // Late hooks.
    Particles,
    Audio,
    Layout,
    Visibility,
    Draw,
    // End-of-frame waits, deferred destruction, collection.
};

/// A part of the platform that works in every frame. It joins the loop when `Engine::Get` first makes it.
class System {
public:
    virtual ~System() = default;

    /// Called for every phase. An exception is logged and the frame goes on.
    virtual void Run(Phase phase) = 0;
};

/// Everything the outside world gives a run. The same settings and the same input give the same run.
struct EngineSettings {
    /// Empty for the folder "assets" beside the program.
    std::filesystem::path assetFolder;
    /// Where saves and stored settings live.
    std::filesystem::path dataFolder;
    /// The templates that `Scene::Load` knows by index.
    std::vector<std::string> scenes = {"scenes/intro", "scenes/main"};
    int seed = 0;
    /// Turns on development shortcuts and editor-only behaviour.
    bool development = false;
    /// The time in UTC; empty for the machine's clock and time zone.
    std::function<DateTime()> calendar;
    /// How far local time is ahead of `calendar`.
    TimeSpan utcOffset;
    /// Threads besides the frame's own that share out each pass of the physics; -1 for as many as the machine spares.
    int physicsThreads = -1;
};

/// One run of the game: the frame loop and the owner of all state. At most one exists at a time, and everything made
/// while it runs ends with it.
class Engine {
public:
    explicit Engine(EngineSettings settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Throws when none is running.
    static Engine& Current();
    static bool IsRunning() { return _current != nullptr; }
    static const EngineSettings& Settings() { return Current()._settings; }

    /// The running engine's one `T`, default-constructed on first use. This is where shared state lives, in place of
    /// a static variable.
    template <class T>
    static T& Get() {
        if (T* existing = Find<T>()) return *existing;
        const auto service = std::make_shared<T>();
        System* system = nullptr;
        if constexpr (std::is_base_of_v<System, T>) system = service.get();
        Current().Install(SlotOf<T>(), service, system);
        return *service;
    }

    /// The same, but null when nobody has asked for it yet.
    template <class T>
    static T* Find() {
        const size_t slot = SlotOf<T>();
        return _current && slot < _current->_services.size() ? static_cast<T*>(_current->_services[slot].get())
                                                             : nullptr;
    }

    /// Runs one frame, `realSeconds` after the last.
    void RunFrame(float realSeconds);

    /// Frees the memory of destroyed objects at the end of this frame.
    void RequestCollection() { _collectionRequested = true; }

    /// Asks whoever calls `RunFrame` to stop.
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    /// True while the engine destroys what is left at its end.
    bool IsShuttingDown() const { return _shuttingDown; }

    /// Frames a second that the window paces itself to.
    int targetFrameRate = 60;

private:
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = _slotCount++;
        return slot;
    }

    void Install(size_t slot, std::shared_ptr<void> service, System* system);
    void Run(std::initializer_list<Phase> phases);

    static inline Engine* _current = nullptr;
    static inline size_t _slotCount = 0;

    EngineSettings _settings;
    std::vector<std::shared_ptr<void>> _services;  // By slot.
    std::vector<size_t> _creationOrder;
    std::vector<System*> _systems;
    bool _collectionRequested = false;
    bool _quitRequested = false;
    bool _shuttingDown = false;
};

/// The generator that all game code shares, seeded from the settings.
inline RandomGenerator& Random() {
    return Engine::Get<RandomGenerator>();
}

}  // namespace Varkel
