#pragma once

#include "level/components/spawners/prefab_spawner_component.h"
#include "level/runtime/level.h"
#include "level/runtime/level_player.h"
#include "support/test_engine.h"

namespace Varkel {

/// A component kind for test levels: it remembers what it is sent, and answers with itself.
class ProbeComponent : public ComponentKind<ProbeComponent> {
    VARKEL_TYPE(ProbeComponent, ComponentDefinition);

public:
    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        void Start(const InitArgs&) override {}
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        /// It hears any number.
        static bool HasInputChannel(int) { return true; }

        /// An entry in each for every call, oldest first.
        std::vector<int> inputs;
        std::vector<Value> values;
    };
};

/// What a test does to a running level.
class LevelTools {
public:
    /// Places a template as a level file does, so that its `IComponentExtension` is started.
    /// `T` is `SceneObject` or a component on its root. Text that begins with a brace is a template written in place.
    template <class T = SceneObject>
    T& Spawn(std::string_view pathOrJson, Vector3 position = kZero, Quaternion rotation = kIdentity) {
        return Require(Assets::As<T>(SpawnObject(pathOrJson, position, rotation)), pathOrJson);
    }

    /// The level component of that name as a `T`; failing that, a `T` on or below the object that it spawned.
    template <class T = BaseComponent>
    T& Get(std::string_view name) const {
        BaseComponent& component = Find(name);
        if (T* itself = dynamic_cast<T*>(&component)) return *itself;
        SceneObject& spawned = SpawnedBy(component, name);
        if (T* object = dynamic_cast<T*>(&spawned)) return *object;
        return Require(spawned.GetComponentInChildren<T>(Inactive::Include), name);
    }

    ProbeComponent::Data& Probe(std::string_view name = "probe") const { return Get<ProbeComponent::Data>(name); }

    /// Hands a value to an input of the named component and returns its answer.
    Value Send(std::string_view name, int input, const Value& value = {}) const;

    /// Runs exactly `count` physics steps, at the normal time scale.
    void RunSteps(int count);

protected:
    explicit LevelTools(TestEngine& engine) : _engine(engine) {}
    ~LevelTools() = default;

private:
    virtual LevelPlayer& RunningLevel() const = 0;

    template <class T>
    static T& Require(T* found, std::string_view where) {
        if (!found) throw ArgumentError(fmt::format("There is no such component in {}.", where));
        return *found;
    }

    static SceneObject& SpawnedBy(BaseComponent& component, std::string_view name);
    SceneObject& SpawnObject(std::string_view pathOrJson, Vector3 position, Quaternion rotation);
    BaseComponent& Find(std::string_view name) const;

    TestEngine& _engine;
};

/// An engine with a started level in it.
class TestLevel : public TestEngine, public LevelTools {
public:
    /// `level` is the path of a level file or, beginning with a brace, a level written in place: a whole file, or only
    /// what goes under its "components". Returns in the frame that the level starts in, before any physics step of it.
    explicit TestLevel(std::string_view level = "{}", EngineSettings settings = {});

    /// The level asset for a text as the constructor takes it.
    static Level& LoadLevel(std::string_view level);

    LevelPlayer& Player() const { return *_player; }

    using LevelTools::Spawn;

private:
    LevelPlayer& RunningLevel() const override { return *_player; }

    Ref<LevelPlayer> _player;
};

}  // namespace Varkel
