#pragma once

#include <algorithm>

#include "level/runtime/component_definition.h"

namespace Varkel {

class Component;
class SceneObject;

/// What the 2D and the 3D collider component share: which contacts count, and when they fire.
class BaseColliderData : public BaseComponent, public IChild, public IRotationOwner {
public:
    enum Input { kEnable, kDisable, kSetLayer, kSetLayerMask };

    /// The first two carry the other collider's body. `kBodies` asks for bodies whose collisions count as well.
    enum Output { kEnter, kExit, kBodies };

    enum class FilterMode { AcceptCollider, AcceptTrigger, AcceptAny };

    /// Every contact fires; only the first does; or the first to enter and the last to leave do.
    enum class Activation { None, OneTime, CumulativeEnterExit };

    Quaternion rotation = kIdentity;
    bool isTrigger = true;
    int layer = -1;      ///< Negative for the game setup's default.
    int layerMask = -1;  ///< A bit for each layer whose colliders count.
    FilterMode mode = FilterMode::AcceptCollider;
    Activation activation = Activation::None;

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
    LogicConnections* Connections() override { return &_connections; }
    ElementReference Parent() const override { return _parent; }
    void SetParent(ElementReference parent) override { _parent = parent; }
    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion value) override { rotation = value; }

    bool Accepts(bool trigger) const {
        return mode != (trigger ? FilterMode::AcceptCollider : FilterMode::AcceptTrigger);
    }

    /// Whether colliders on `otherLayer` are left out.
    bool Masks(int otherLayer) const { return (layerMask >> (otherLayer & 31) & 1) == 0; }

protected:
    /// Has the collisions of a body that a link answered with reported to this component.
    virtual void ListenTo(const Value& body) = 0;

    virtual void SetContactsEnabled(bool enabled) = 0;

    /// Makes the placed object that the collider goes on.
    SceneObject& CreateObject(const char* name, const InitArgs& args);

    template <class AnyCollider>
    bool Counts(const AnyCollider& other) const {
        return Accepts(other.IsTrigger()) && !Masks(other.GetSceneObject().GetLayer());
    }

    void Enter(const Value& body);
    void Exit(const Value& body);

    template <class Point>
    static bool AllAtOrigin(const std::vector<Point>& points) {
        return std::ranges::all_of(points, [](Point point) { return Approximately(point, Point(0)); });
    }

    ElementReference _parent;
    bool _disabled = false;
    LogicConnections _connections;

private:
    Ref<SceneObject> _object;
    int _itemCount = 0;
};

}  // namespace Varkel
