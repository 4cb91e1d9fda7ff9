#pragma once

#include "level/runtime/element_reference.h"
#include "platform/base/value.h"

namespace Varkel {

class AssetReference;
class GameSetup;
class Transform;

/// A component that can be placed under another element.
class IChild {
public:
    /// Negative for none.
    virtual ElementReference Parent() const = 0;
    virtual void SetParent(ElementReference parent) = 0;

protected:
    ~IChild() = default;
};

/// A component that others can be placed under.
class IParent {
public:
    /// Null until it has started.
    virtual Transform* GetTransform() const = 0;

protected:
    ~IParent() = default;
};

/// A component that turns with the piece it is in.
class IRotationOwner {
public:
    virtual Quaternion Rotation() const = 0;
    virtual void SetRotation(Quaternion rotation) = 0;

protected:
    ~IRotationOwner() = default;
};

/// A component whose assets are loaded before the level starts and released after it.
class IResourceOwner {
public:
    virtual int ResourceCount() const = 0;
    virtual AssetReference& GetResource(int index) = 0;

protected:
    ~IResourceOwner() = default;
};

/// A component whose running state can be captured and put back.
class ISaveable {
public:
    virtual Value State() const = 0;
    virtual void SetState(const Value& state) = 0;

protected:
    ~ISaveable() = default;
};

/// Something that knows the rules it plays under.
class IGameComponent {
public:
    virtual GameSetup& GetGameSetup() = 0;

protected:
    ~IGameComponent() = default;
};

/// Marks a component that makes something to look at.
class IVisualSpawner {
protected:
    virtual ~IVisualSpawner() = default;
};

}  // namespace Varkel
