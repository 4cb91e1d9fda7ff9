#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/scheduling/action_manager.h"
#include "core/scheduling/routine_manager.h"
#include "level/runtime/base_component.h"
#include "level/runtime/extras.h"
#include "level/runtime/level_state_manager.h"
#include "platform/base/event.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class Level;
class Piece;

/// Runs one level: reads its components, loads what they need, starts them, ticks their schedulers and ends them.
class LevelPlayer : public Behaviour {
    VARKEL_TYPE(LevelPlayer, Behaviour);

public:
    using LoadArgs = LevelLoadArgs;

    /// The level being played. One that is set when the player is created plays at once.
    Ref<Level> level;

    /// Every component has started.
    Event<LevelPlayer&> OnGameStart;
    /// An asset could not be loaded. The error has been logged, and the level will never start.
    Event<LevelPlayer&> OnLoadFailed;

    LevelPlayer();
    ~LevelPlayer() override;

    /// Reads the components and begins loading; the level starts in the first frame after the last load.
    /// `args` become extras first. False when this player has been given a level before.
    bool PlayLevel(Level& levelToPlay, const Extras& args = {});

    virtual void StartGame();

    /// Ends the components, logging any that fails, and destroys the player's object at once. Nothing scheduled runs
    /// afterwards, not even in the tick that this is called from.
    virtual void DestroyLevel();

    bool IsLevelStarted() const { return _levelStarted; }

    /// Differs for every call of `PlayLevel`, from 1 up.
    std::uint32_t Session() const { return _session; }

    /// Ticked with the frame's scaled time, actions first.
    ActionManager& GetActionManager() { return *_schedulers.actions; }
    RoutineManager& GetRoutineManager() { return *_schedulers.routines; }

    /// Ticked in each physics step, actions first.
    ActionManager& GetFixedActionManager() { return *_schedulers.fixedActions; }
    RoutineManager& GetFixedRoutineManager() { return *_schedulers.fixedRoutines; }

    /// These drop the work of the scheduler that they replace, unfinished. Null gives an empty one.
    void SetActionManager(std::unique_ptr<ActionManager> manager);
    void SetRoutineManager(std::unique_ptr<RoutineManager> manager);
    void SetFixedActionManager(std::unique_ptr<ActionManager> manager);
    void SetFixedRoutineManager(std::unique_ptr<RoutineManager> manager);

    /// The level's own components by id.
    const ComponentMap& RootComponents() const { return _rootComponents; }
    void SetRootComponents(ComponentMap components) { _rootComponents = std::move(components); }

    /// Every started component, those of placed pieces too, in start order.
    const std::vector<Ref<BaseComponent>>& AllComponents() const { return _components; }

    /// Those of `AllComponents` that are a `T`, a class or an interface.
    template <class T>
    std::vector<T*> AllComponentsOfType() const {
        std::vector<T*> found;
        for (const Ref<BaseComponent>& component : _components) {
            if (T* match = component.As<T>()) found.push_back(match);
        }
        return found;
    }

    /// The component that registered `object` with the state manager, if it is a `T`.
    template <class T>
    T* GetOwner(const SceneObject* object) const {
        return dynamic_cast<T*>(OwnerOf(object));
    }

    /// The `ISaveable` components by their place in the start order.
    std::map<int, Ref<BaseComponent>> GameState() const;

    /// Null before the start.
    LevelStateManager* StateManager() { return _levelStateManager ? &*_levelStateManager : nullptr; }

    /// The child for things that are only seen.
    Transform& DecorationRoot();

    /// The child with a static 2D body, for colliders without a body of their own. Null before the start.
    Transform* PhysicsRoot() const;

    /// Files a shared object, replacing what was under its key.
    void SetExtra(const ExtraKey& key, Value extra);

    template <class T>
    void SetExtra(const ExtraKey& key, std::shared_ptr<T> record) {
        SetExtra(key, Value::Box(std::move(record)));
    }

    /// None when there is nothing under `key`.
    Value GetExtra(const ExtraKey& key) const;

    /// Null when there is nothing under `key` or it is not a `T`.
    template <class T>
    T* TryGetExtra(const ExtraKey& key) const {
        return ExtraAs<T>(GetExtra(key));
    }

    /// The first extra that is a `T`, or null.
    template <class T>
    T* TryGetExtraByType() const {
        for (const auto& [key, extra] : _extras) {
            if (T* match = ExtraAs<T>(extra)) return match;
        }
        return nullptr;
    }

    /// The `T` under `key`, made from `args` when there is none. It lasts as long as the player.
    template <class T, class... Args>
    T& GetOrCreateExtra(const ExtraKey& key, Args&&... args) {
        if (T* extra = TryGetExtra<T>(key)) return *extra;
        if constexpr (std::is_base_of_v<Object, T>) {
            SetExtra(key, NewOwned<T>(*this, std::forward<Args>(args)...));
        } else {
            SetExtra(key, std::make_shared<T>(std::forward<Args>(args)...));
        }
        return *TryGetExtra<T>(key);
    }

    /// Takes out what is under `key`; `ExtraAs` gives it a type.
    Value RemoveExtra(const ExtraKey& key);

    /// Destroys every child object.
    void ResetData();

    /// Reads the records of a piece and adds their assets to `group`. Empty for null.
    ComponentMap LoadComponents(AsyncOperationGroup& group, Piece* root);

    /// Starts the components read from `root`, parents first, with the piece's origin at `offset`.
    void InitComponents(const Piece& root, Vector3 offset, Quaternion rotation, const ComponentMap& components);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    struct Schedulers {
        std::unique_ptr<ActionManager> actions = std::make_unique<ActionManager>();
        std::unique_ptr<RoutineManager> routines = std::make_unique<RoutineManager>();
        std::unique_ptr<ActionManager> fixedActions = std::make_unique<ActionManager>();
        std::unique_ptr<RoutineManager> fixedRoutines = std::make_unique<RoutineManager>();
    };

    struct StartParams;

    void StartLoading();
    void FinishLoading();
    void InitComponents();
    void StartElement(int index, StartParams& params);
    Transform* StartParentOf(BaseComponent& component, StartParams& params);
    Transform& CreateChild(const char* name);
    BaseComponent* OwnerOf(const SceneObject* object) const;

    Schedulers _schedulers;
    std::shared_ptr<AsyncOperationGroup> _loadingOperation;
    ComponentMap _rootComponents;
    std::vector<Ref<BaseComponent>> _loadedComponents;
    std::vector<Ref<BaseComponent>> _components;
    std::optional<LevelStateManager> _levelStateManager;
    Extras _extras;
    Ref<Transform> _decorationRoot;
    Ref<Transform> _physicsRoot;
    std::uint32_t _session = 0;
    bool _levelStarted = false;
};

}  // namespace Varkel
