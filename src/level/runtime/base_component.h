#pragma once

#include <functional>

#include "level/runtime/logic_connections.h"

namespace Varkel {

class AsyncOperationGroup;
class LevelPlayer;
class Transform;

/// What a component is given when it has just been read. Known as `LevelPlayer::LoadArgs`.
struct LevelLoadArgs {
    LevelPlayer& levelPlayer;
    /// The level starts when everything added to this has loaded.
    AsyncOperationGroup& operationGroup;
};

/// One element of a level: its stored record and, once the level player has read it, the running component.
/// It is destroyed with its player.
class BaseComponent : public Object, public ILogicComponent {
    VARKEL_TYPE(BaseComponent, Object);

public:
    struct InitArgs {
        /// Every component of the same piece, by id.
        ComponentMap components;
        /// Where to put the scene objects it makes: its parent element's transform, or the player's.
        Ref<Transform> parentTr;
        Ref<LevelPlayer> player;
        /// Its place in the start order, `LevelPlayer::AllComponents`.
        int id = 0;
        /// Its id in its piece.
        int componentId = 0;
    };

    /// In the piece's space when stored. From the start on it is in world space, or relative to the parent element.
    Vector3 position = kZero;

    /// The template that a spawner copies.
    virtual Transform* PrefabReference() const { return nullptr; }

    /// Called once, as soon as the record has been read and before the level's assets have loaded.
    virtual void Load(const LevelLoadArgs&) {}

    /// Builds the component's part of the level. Parents start first; inputs may arrive before this.
    virtual void Start(const InitArgs& args) = 0;

    /// Called in start order when a started level is destroyed.
    virtual void End() {}

    /// Answers with the component itself, which is how a sender finds what it is linked to.
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    /// A kind with outputs stores a `LogicConnections` and returns it here.
    LogicConnections* Connections() override { return nullptr; }

    /// Tells the component where it runs. The level player calls this before `Load`.
    void Attach(LevelPlayer& player, ComponentMap siblings);

protected:
    /// What a deferred call does when the scheduler's actions are stopped before its tick.
    enum class IfStopped { Skip, Run };

    LevelPlayer& Player() const;

    /// The components of the same piece.
    const ComponentMap& Siblings() const { return _siblings; }

    /// Sends `value` through an output and returns the last target's answer.
    Value Fire(int output, const Value& value = {});

    /// Puts a question to the targets of an output, each as the walk over their answers reaches it.
    LogicConnections::InvokeEnumerator Ask(int output);

    bool HasLinks(int output);

    /// Calls `action` in the next physics step or frame. From `Start`, that is when the whole level has started.
    void OnNextStep(std::function<void()> action, IfStopped ifStopped = IfStopped::Skip);
    void OnNextFrame(std::function<void()> action, IfStopped ifStopped = IfStopped::Skip);

private:
    const LogicConnections& Links();

    Ref<LevelPlayer> _levelPlayer;
    ComponentMap _siblings;
};

/// A behaviour of a template that joins the level when a component spawns it.
class IComponentExtension {
public:
    /// Given the spawning component's own arguments.
    virtual void Start(const BaseComponent::InitArgs& args) = 0;

protected:
    ~IComponentExtension() = default;
};

}  // namespace Varkel
