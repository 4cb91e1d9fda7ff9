#include "platform/scene/engine.h"

#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/scene/behaviour_list.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/scene/timers.h"

namespace Varkel {

Engine::Engine(EngineSettings settings) : _settings(std::move(settings)) {
    if (_current) throw InvalidOperationError("An engine is already running.");
    if (_settings.assetFolder.empty()) {
        _settings.assetFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    }
    _current = this;
    Random().Seed(_settings.seed);
}

Engine::~Engine() {
    _shuttingDown = true;
    Get<Scene>().DestroyRoots(/*persistentToo=*/true);

    // Objects go before the services they use. A service may leave objects behind, or wake another as it goes.
    do {
        Object::DestroyAll();
        Object::Collect();
        if (_creationOrder.empty()) break;
        const size_t slot = _creationOrder.back();
        _creationOrder.pop_back();
        std::exchange(_services[slot], nullptr).reset();
    } while (true);
    _current = nullptr;
}

Engine& Engine::Current() {
    if (!_current) throw InvalidOperationError("No engine is running.");
    return *_current;
}

void Engine::RunFrame(float realSeconds) {
    Time& time = Get<Time>();
    BehaviourList& behaviours = Get<BehaviourList>();
    Timers& timers = Get<Timers>();

    time.BeginFrame(realSeconds);
    Get<Scene>().ActivatePendingLoad();
    Run({Phase::Input, Phase::Pointers, Phase::Requests});
    behaviours.RunFirstFrameHooks();

    while (time.BeginPhysicsStep()) {
        behaviours.Run(&Behaviour::OnPhysicsStep);
        Run({Phase::Drive, Phase::Simulate, Phase::Contacts});
        time.EndPhysicsStep();
    }
    Run({Phase::Interpolate});

    behaviours.Run(&Behaviour::OnFrame);
    timers.RunDue();
    Run({Phase::RigPose, Phase::Animate, Phase::RagdollPose});
    behaviours.Run(&Behaviour::OnLateFrame);
    Run({Phase::Particles, Phase::Audio, Phase::Layout, Phase::Visibility, Phase::Draw});

    timers.RunEndOfFrame();
    Object::DestroyDoomed();
    if (std::exchange(_collectionRequested, false)) Object::Collect();
}

void Engine::Install(size_t slot, std::shared_ptr<void> service, System* system) {
    if (slot >= _services.size()) _services.resize(slot + 1);
    _services[slot] = std::move(service);
    _creationOrder.push_back(slot);
    if (system) _systems.push_back(system);
}

void Engine::Run(std::initializer_list<Phase> phases) {
    for (const Phase phase : phases) {
        for (size_t i = 0; i < _systems.size(); ++i) {
            try {
                _systems[i]->Run(phase);
            } catch (const std::exception& error) {
                Log::Error("{} (in the {} phase)", error.what(), EnumName(phase));
            }
        }
    }
}

}  // namespace Varkel
