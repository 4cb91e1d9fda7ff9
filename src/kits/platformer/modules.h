#pragma once

#include <vector>

#include "kits/input/character_input.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class Character2D;
class Rigidbody2D;

/// What the active state lets the move and jump modules do in this step.
enum class WalkMode {
    Normal,
    /// Move, but leave the animation alone.
    NoAnimation,
    /// No walking, no jumping and no move animation; ground is still tracked.
    NoMoveOrAnimate
};

struct GroundContact {
    /// Null in the air, and on a static collider without a body.
    Ref<Rigidbody2D> ground;
    Vector2 normal{0, 0};

    bool OnGround() const { return static_cast<bool>(ground); }
};

class BaseModule {
public:
    virtual ~BaseModule() = default;
    /// Told when it becomes, or stops being, the character's current module of its kind.
    virtual void SetEnabled(Character2D& character, bool enabled) = 0;
};

class BaseMoveModule : public virtual BaseModule {
public:
    /// True when this module handled the step.
    virtual bool UpdateModule(Character2D& character, GroundContact& contact, WalkMode walkMode) = 0;
};

class BaseJumpModule : public virtual BaseModule {
public:
    /// True while it jumps or the character is in the air.
    virtual bool UpdateModule(Character2D& character, int& airJumpCount, WalkMode walkMode) = 0;
};

/// Writes the character's input, as a player would.
class IControlModule {
public:
    virtual ~IControlModule() = default;
    virtual bool IsEnabled() const = 0;
    virtual void SetModuleEnabled(bool enabled) = 0;
    virtual void UpdateModule(Character2D& character) = 0;
    /// At the character's creation and at every `Reset`.
    virtual void Initialize(Character2D& character) = 0;
};

/// A control module whose `Enabled` is the component's.
class AControlModule : public Behaviour, public IControlModule {
    VARKEL_TYPE(AControlModule, Behaviour);

    bool IsEnabled() const override { return Enabled(); }
    void SetModuleEnabled(bool enabled) override { SetEnabled(enabled); }
};

struct Character2DState {
    WalkMode walkMode = WalkMode::Normal;
};

/// An exclusive action that takes the character over for a while. At most one is active.
class IStateModule {
public:
    virtual ~IStateModule() = default;
    /// False ends the state.
    virtual bool UpdateModule(Character2D& character, CharacterInput::Button button, Character2DState& state) = 0;
    /// May refuse.
    virtual bool TryEnable(Character2D& character, CharacterInput::Button button, int actionIndex) = 0;
    virtual void Interrupted(Character2D& character) = 0;
    virtual int ActionCount() const = 0;
    virtual void Attached(Character2D& character) = 0;
    virtual void Deattached() = 0;
};

/// A list of engine objects seen through one of the module interfaces.
template <class T>
struct ModuleList {
    const std::vector<Ref<Object>>* _objects = nullptr;

    int Count() const { return _objects ? static_cast<int>(_objects->size()) : 0; }
    bool IsNull() const { return !_objects; }
    /// Null when the element does not implement `T`.
    T* operator[](int index) const { return (*_objects).at(index).template As<T>(); }
};

}  // namespace Varkel
