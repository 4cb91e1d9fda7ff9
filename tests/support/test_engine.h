#pragma once

#include <gmock/gmock.h>

#include "platform/assets/assets.h"
#include "platform/base/log.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene.h"
#include "support/near.h"
#include "support/temporary_folder.h"

namespace Varkel {

/// Collects what is logged while it lives, and fails the test for each error that was not claimed.
class TestLog {
public:
    TestLog();
    ~TestLog();

    /// Claims the errors logged so far that contain `text`, and returns how many there were.
    int TakeErrors(std::string_view text);
    /// How many lines of any level contain `text`.
    int Count(std::string_view text) const;

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    Log::Listener _listener;
};

/// An engine without a window, on the game's assets, with a temporary data folder and a calendar of its own.
class TestEngine : public TestLog {
public:
    /// Whatever `settings` gives is kept.
    explicit TestEngine(EngineSettings settings = {});

    void RunFrames(int count);
    void RunFrame() { RunFrames(1); }
    /// In real seconds, whatever the time scale.
    void RunSeconds(float seconds);
    /// Runs frames until `done` holds, and says whether it came to that in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float timeoutSeconds = 10);

    /// Ends the engine and starts another with the same settings, data folder and date.
    void Restart();

    /// Copies a template into the scene; `T` is `SceneObject` or a component on its root.
    /// Text that begins with a brace is a template written in place.
    template <class T = SceneObject>
    T& Spawn(std::string_view pathOrJson, std::optional<Vector3> position = {}) {
        T* spawned = Assets::As<T>(SpawnObject(pathOrJson, position));
        if (!spawned) throw ArgumentError("The template has no such component.");
        return *spawned;
    }

    /// A new object with just a `T`.
    template <class T>
    T& Add() {
        return SceneObject::Create().AddComponent<T>();
    }

    /// Real length of a frame.
    float frameSeconds = 1 / 60.f;
    /// The calendar, in UTC. It moves with the frames, and a test may set it.
    DateTime now;

private:
    SceneObject& SpawnObject(std::string_view pathOrJson, std::optional<Vector3> position);

    TemporaryFolder _dataFolder;
    EngineSettings _settings;
    std::optional<Engine> _engine;
};

}  // namespace Varkel
