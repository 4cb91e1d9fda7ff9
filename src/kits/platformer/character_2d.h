/*
 * Ties a physics body, an animation player, health and poise into one character that move, jump,
 * control and state modules act on. Modules are held as plain objects in lists or input mappings
 * and handed out through typed accessors, while a single record holds the active state. Assets
 * derived from StateModuleData supply state modules and can take a cached spare before making a
 * new one. Modules and damage code work through the public methods, many of which forward straight
 * to the rigidbody, so the character must have its body before they are called.
 */
#pragma once

#include <functional>
#include <typeindex>

#include "core/animation/a_animation.h"
#include "core/animation/animation_owners.h"
#include "core/glue/query_lists_2d.h"
#include "core/scheduling/action_manager.h"
#include "kits/health/damage_data.h"
#include "kits/health/health.h"
#include "kits/health/poise.h"
#include "kits/platformer/modifier_manager.h"
#include "kits/platformer/modules.h"
#include "platform/assets/asset.h"
#include "platform/physics2d/rigidbody_2d.h"

namespace Varkel {

class CharacterMappings;
class CharacterMappingScheme;
class Collider2D;
class DamageHandlerState;
class GameSetup;
class SurfaceFilter;
class StateModuleData;

/// Something a character can pick up that changes it.
class CollectableData : public Asset {
    VARKEL_TYPE(CollectableData, Asset);

    Ref<CharacterMappingScheme> mappingScheme;

    void ApplyEffect(Character2D& character);
    virtual void ApplyEffect(Character2D& character, CharacterMappings* mappings) = 0;
};

/// An asset that grants a character a state module. Spare modules are kept for reuse across levels; they are held by
/// `Ref`, so one destroyed meanwhile is never handed out.
class StateModuleData : public CollectableData {
    VARKEL_TYPE(StateModuleData, CollectableData);

    // Empty because a state module is obtained through GetModule instead. Declaring this override
    // also hides the one-argument ApplyEffect of the base, so that form is reached through a
    // CollectableData reference or a qualified name.
    void ApplyEffect(Character2D&, CharacterMappings*) override {}
    IStateModule* GetModule(Character2D& character);
    /// Null when the asset grants none.
    virtual IStateModule* GetModule(Character2D& character, CharacterMappings* mappings) = 0;

    // Asks for a spare under the exact type T and makes a new object only when there is none. The
    // cast is unchecked, so PopSpare must return an object that really is a T. Nothing is reset at
    // this point, so a caller cannot assume from this function alone that a spare's fields hold
    // their initial values.
    template <std::derived_from<Object> T>
    static T& NewModule() {
        if (Object* spare = PopSpare(typeid(T))) return static_cast<T&>(*spare);
        return New<T>();
    }
    static void CacheModule(IStateModule& module);

private:
    static Object* PopSpare(std::type_index type);
};

/// The body of a 2D platformer character, and the fixed pipeline that runs its modules once per physics step:
/// modifiers, control, state, move, jump, timed actions, and then the input is consumed.
class Character2D : public Behaviour, public IAnimationOwner {
    VARKEL_TYPE(Character2D, Behaviour);

public:
    using State = Character2DState;

    template <class T>
    struct Collection {
        std::vector<T> _content;

        int Count() const { return static_cast<int>(_content.size()); }
        // Checked access: an index past the end throws std::out_of_range, and so does a negative
        // one, because it converts to a huge unsigned value.
        T& operator[](int index) { return _content.at(index); }
    };

    struct ActiveState {
        IStateModule* stt = nullptr;
        Ref<Object> sttObject;
        int inputIndex = 0;
        /// Attached once for the character's life, rather than on activation.
        bool ownComponent = false;

        // Returns the raw interface pointer only while sttObject still refers to an object, so a
        // destroyed module reads as no state instead of as a dangling pointer. Read the state
        // through here rather than from stt, and keep the two fields in step when changing either.
        IStateModule* Module() const { return sttObject ? stt : nullptr; }
        void SetModule(Character2D& c, IStateModule* m, int index, bool own);
        void InterruptModule(Character2D& c);
        void ReleaseModule(Character2D& c);
    };

    struct InputMapping {
        VARKEL_RECORD(InputMapping);

        /// An `IStateModule`.
        Ref<Object> module;
        Ref<StateModuleData> _moduleData;
        int actionIndex = 0;

        IStateModule* Module() const { return module.As<IStateModule>(); }
        StateModuleData* ModuleData() const { return _moduleData.Get(); }
        void Initialize(Character2D& c);
        void SetModuleData(Character2D& c, StateModuleData* value, int index);
        void SetModule(Character2D& c, IStateModule* value, int index);
        void Destyoy();
        std::string ToString() const;
    };

    struct InputMapper {
        VARKEL_RECORD(InputMapper);

        // States() exposes this vector for writing. Growing it can move the entries, so do not
        // hold a pointer or reference to one across a call that may add mappings.
        std::vector<InputMapping> mappings;
    };

    Ref<Collider2D> _body;
    Ref<AAnimation> _animation;
    std::vector<Ref<Object>> _moveModules;
    std::vector<Ref<Object>> _jumpModules;
    std::vector<Ref<Object>> _controlModules;
    Ref<DamageHandlerState> _damageHandler;
    InputMapper _inputMapper;
    Health _health;
    Poise _poise;
    int Team = 0;
    Ref<SurfaceFilter> groundFilter;
    // A single slot rather than a list: assigning a handler replaces the previous one. It starts
    // empty, and calling an empty std::function throws, so test it first.
    std::function<void(Character2D&)> OnDeath;

    // Pipeline and states.
    void TakeDamage(const DamageData& data);
    // The hit is resolved entirely by the target's own TakeDamage. Nothing of the attacker is
    // added here, so whatever depends on it must already be in the data.
    void Attack(Character2D& target, const DamageData& data) { target.TakeDamage(data); }
    IStateModule* CurrentState() const { return _activeState.Module(); }
    WalkMode BodyState() const { return _state.walkMode; }
    void InterruptCurrentState() { _activeState.InterruptModule(*this); }
    bool TrySetCurrentState(StateModuleData& moduleData, int actionIndex, IStateModule** module = nullptr);
    bool TrySetCurrentState(IStateModule& module, int actionIndex, bool interruptCurrent);
    void SetExternalState(IStateModule& state, int actionIndex);
    InputMapper& States() { return _inputMapper; }
    void EnsureActionIndex(int index);
    void SetModuleData(int index, StateModuleData* data, int actionIndex);
    void SetModule(int index, IStateModule* state, int actionIndex);
    void SetControlModulesEnabled(bool enabled);
    // The view is built from the address of the member vector rather than from a copy, so do not
    // keep one beyond the character's life. The jump and control views work the same way.
    ModuleList<BaseMoveModule> MoveModules() const { return {&_moveModules}; }
    ModuleList<BaseJumpModule> JumpModules() const { return {&_jumpModules}; }
    ModuleList<IControlModule> ControlModules() const { return {&_controlModules}; }
    int CurrentMoveModuleIndex() const { return _currentMoveModule; }
    int CurrentJumpModuleIndex() const { return _currentJumpModule; }
    // The description says which properties are affected, through its FindMethods, and the
    // modifier carries the numbers. SlowEffect, for example, passes itself together with its
    // seconds and factor.
    void AddPropertyModifier(IModifierDescription& description, const Modifier& modifier);
    /// Keeps the move modules off for `airTime` seconds and drops the ground.
    void JumpStart(float airTime);
    bool IsWalkDisabled() const;
    /// Revives the character on a team.
    void Reset(GameSetup& setup, int team);
    bool IsEnemy(const Character2D& character) const;
    bool IsEnemy(const GameSetup& gameSetup, int team) const;
    static Character2D* FromCollider(const Collider2D& collider);
    static Character2D* FromRigidbody(const Rigidbody2D& rigidbody);

    // Health, ground and body.
    bool Alive() const { return _health.Alive(); }
    float HealthValue() const { return _health.Current(); }
    float MaxHealth() const { return _health.Max(); }
    void SetMaxHealth(float value) { _health.SetMax(value); }
    float MaxPoise() const { return _poise.Max(); }
    void SetMaxPoise(float value) { _poise.SetMax(value); }
    const Poise& GetPoise() const { return _poise; }
    CharacterInput& Input() { return _input; }
    GameSetup& GetGameSetup() const;
    DamageHandlerState* DamageHandler() const;
    // Dereferences without a check, so _animation must be set. GetAnimationPlayer hands out the
    // same player as a pointer, which suits callers that can cope with having none.
    AAnimation& Animation() const { return *_animation; }
    AAnimation* GetAnimationPlayer() override { return _animation.Get(); }
    ActionManager& Actions() { return _actions; }
    // Like the forwarding methods for mass, velocity, rotation and forces, this uses _rigidbody
    // unchecked.
    Rigidbody2D& Rigidbody() const { return *_rigidbody; }
    const GroundContact& GetGroundContact() const { return _groundContact; }
    bool OnGround() const { return _groundContact.OnGround(); }
    float LastGroundTime() const { return _lastGroundTime; }
    int CurrentAirJumpCount() const { return _airJumpCount; }
    bool OnGroundStanding() const;
    Collider2D& BodyCollider() const;
    void SetBodyCollider(Collider2D& collider);
    float Mass() const { return _rigidbody->Mass(); }
    void SetMass(float mass) { _rigidbody->SetMass(mass); }
    float GravityScale() const { return _rigidbody->GravityScale(); }
    Vector3 CurrentVelocity() const;
    // Replaces the whole planar velocity instead of adding to it, and drops z. A caller that wants
    // to keep its vertical speed must pass the current y back in.
    void SetCurrentVelocity(Vector3 velocity) { _rigidbody->SetVelocity({velocity.x, velocity.y}); }
    float AngularVelocity() const { return _rigidbody->AngularVelocity(); }
    void SetAngularVelocity(float degrees) { _rigidbody->SetAngularVelocity(degrees); }
    float PhysicalRotation() const { return _rigidbody->Rotation(); }
    void SetPhysicalRotation(float degrees) { _rigidbody->SetRotation(degrees); }
    bool IsRigidbodySleeping() const { return _rigidbody->IsSleeping(); }
    RigidbodyType2D GetRigidbodyType() const { return _rigidbody->BodyType(); }
    void SetRigidbodyType(RigidbodyType2D type) { _rigidbody->SetBodyType(type); }
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force) { _rigidbody->AddForce(force, mode); }
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force) { _rigidbody->AddTorque(torque, mode); }
    void WakeRigidbody() { _rigidbody->WakeUp(); }
    Vector3 PhysicalPosition() const;
    // Writes the rigidbody and drops z, whereas Position() reads the transform, so the two need
    // not agree immediately after this call.
    void SetPhysicalPosition(Vector3 position) { _rigidbody->SetPosition({position.x, position.y}); }
    Vector3 Position() const { return GetTransform().Position(); }
    /// Also stops the body.
    void SetPosition(Vector3 position);
    Bounds GetBounds() const;
    Vector3 PhysicalCenter() const { return GetBounds().center; }
    Vector3 Size() const;
    // Half the height above the object's origin, which assumes that the origin lies at the feet. A
    // height of 2 gives (0, 1, 0). As x is 0, mirroring the character does not shift the centre.
    Vector3 LocalCenter() const { return {0, Size().y / 2, 0}; }
    Vector3 Center() const { return GetTransform().TransformPoint(LocalCenter()); }
    /// The sign is the facing.
    float Direction() const { return GetTransform().LocalScale().x; }
    /// Turns by mirroring; 0 is ignored.
    void SetDirection(float direction);
    // Local points follow the facing. With no parent or rotation, a position of (5, 0, 0) and a
    // scale of (-1, 1, 1), the local point (1, 0, 0) becomes (4, 0, 0), so an offset in front of
    // the character stays in front when it turns.
    Vector3 TransformPoint(Vector3 point) const { return GetTransform().TransformPoint(point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return GetTransform().InverseTransformPoint(point); }
    bool Active() const;
    void SetActive(bool active);
    ContactPoint2DList GetContacts(const ContactFilter2D& filter) const { return {*_rigidbody, filter}; }
    Rigidbody2D* FindGround(Vector2& normal) const;
    Rigidbody2D* FindWallTop(Vector2& point, Vector2& normal) const;
    Rigidbody2D* FindCeiling(Vector2& point, Vector2& normal) const;
    Rigidbody2D* FindGroundOnDirection(Vector2 direction, Vector2& point, Vector2& normal) const;
    bool IsTouchingGround() const;
    bool IsTouchingLayers(int mask = kAllLayers) const;
    Collider2dList OverlapAreaForGround(Vector2 point) const;
    /// Whether the body fits at `position` with its feet above the ground; `distance` is how far below them it lies.
    bool FindGroundAtPosition(Vector2 position, float checkDistance, RaycastHit2D& hit) const;

    /// Adds to or removes from the animation player's event: raised when the character's look becomes visible or not.
    EventToken AddVisibilityListener(Object& owner, std::function<void(bool)> listener);
    // Takes the token that AddVisibilityListener returned, so a caller that wants to stop
    // listening must keep it.
    void RemoveVisibilityListener(EventToken token);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void UpdateState();
    void UpdateMove();
    void UpdateJump();
    template <class T>
    T& ModuleAt(const std::vector<Ref<Object>>& list, int index) const;
    // Takes the current index by reference, so one template can serve both the move and the jump
    // list, each with its own index field.
    template <class T>
    void SwitchModule(const std::vector<Ref<Object>>& list, int& current, int chosen);

    Ref<Rigidbody2D> _rigidbody;
    // -1 stands for no module chosen yet and is not a valid position in the list.
    // CurrentMoveModuleIndex() passes it on as it is, so check for it before indexing; the jump
    // index below follows the same rule.
    int _currentMoveModule = -1;
    int _currentJumpModule = -1;
    GroundContact _groundContact;
    int _airJumpCount = 0;
    float _lastGroundTime = 0;
    float _disableWalkTill = 0;
    // Input() gives this out for writing. Because the step ends by consuming it, input has to be
    // written again for later steps.
    CharacterInput _input;
    ActiveState _activeState;
    // Modules receive a Character2DState to fill in, as GenericDamageHandler does to block
    // walking. BodyState() reports the walk mode held here.
    State _state;
    Ref<GameSetup> _gameSetup;
    ActionManager _actions;
    ModifierManager _modifiers;
};

}  // namespace Varkel
