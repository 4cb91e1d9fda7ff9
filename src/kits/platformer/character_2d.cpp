/*
 * Runs a character through modules in each physics step: control modules write the input, the
 * active state reads it and sets the walk mode, and then one move module and one jump module are
 * chosen. OnCreate attaches the mapped modules and ends in Reset, which can also bring a used
 * character back to its starting condition. Input mappings keep their modules attached for as long
 * as they are bound, while the active state attaches only modules that came from elsewhere. Damage
 * and outside calls change the state through ActiveState, so a running module is told when it is
 * interrupted.
 */
#include "kits/platformer/character_2d.h"

#include <limits>
#include <unordered_map>

#include "core/loading/game_setup.h"
#include "kits/input/character_mappings.h"
#include "kits/platformer/damage_handler.h"
#include "kits/platformer/surface_filter.h"
#include "platform/physics2d/colliders_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(CollectableData, mappingScheme);
VARKEL_FIELDS(StateModuleData);
VARKEL_FIELDS(AControlModule);
VARKEL_FIELDS(Character2D::InputMapping, module, _moduleData, actionIndex);
VARKEL_FIELDS(Character2D::InputMapper, mappings);
VARKEL_FIELDS(Character2D, _body, _animation, _moveModules, _jumpModules, _controlModules, _damageHandler, _inputMapper,
              _health, _poise, Team, groundFilter);

namespace {

/// Spare state modules by exact type, for the whole run.
struct ModuleCache {
    // Keyed by the dynamic type, so a lookup by a base class does not find a derived module.
    // References may outlive their objects; PopSpare discards the empty ones.
    std::unordered_map<std::type_index, std::vector<Ref<Object>>> spares;
};

Object& AsObject(IStateModule& module) {
    // Throws std::bad_cast when the module's class is not also an Object.
    return dynamic_cast<Object&>(module);
}

}  // namespace

void CollectableData::ApplyEffect(Character2D& character) {
    ApplyEffect(character, character.GetComponent<CharacterMappings>());
}

IStateModule* StateModuleData::GetModule(Character2D& character) {
    return GetModule(character, character.GetComponent<CharacterMappings>());
}

Object* StateModuleData::PopSpare(std::type_index type) {
    std::vector<Ref<Object>>& spares = Engine::Get<ModuleCache>().spares[type];
    while (!spares.empty()) {
        const Ref<Object> spare = spares.back();
        spares.pop_back();
        if (spare) return spare.Get();
    }
    return nullptr;
}

void StateModuleData::CacheModule(IStateModule& module) {
    Object& object = AsObject(module);
    Engine::Get<ModuleCache>().spares[typeid(object)].emplace_back(object);
}

// Active state.

void Character2D::ActiveState::SetModule(Character2D& c, IStateModule* m, int index, bool own) {
    InterruptModule(c);
    stt = m;
    sttObject = m ? Ref<Object>(AsObject(*m)) : Ref<Object>();
    inputIndex = index;
    ownComponent = own;
    if (m && !own) m->Attached(c);
}

void Character2D::ActiveState::InterruptModule(Character2D& c) {
    if (IStateModule* module = Module()) {
        module->Interrupted(c);
        ReleaseModule(c);
    }
}

// Also ends a state that finished by itself, in which case Interrupted is not called. The walk
// mode goes back to Normal so that the finished state no longer affects moving and jumping.
void Character2D::ActiveState::ReleaseModule(Character2D& c) {
    if (IStateModule* module = Module(); module && !ownComponent) module->Deattached();
    c._state.walkMode = WalkMode::Normal;
    stt = nullptr;
    sttObject = nullptr;
}

// Input mappings.

void Character2D::InputMapping::Initialize(Character2D& c) {
    if (_moduleData) {
        // The stored module has not been attached yet, so it is cleared to keep SetModule from
        // detaching it.
        module = nullptr;
        SetModuleData(c, _moduleData.Get(), 0);
    } else if (IStateModule* bound = Module()) {
        bound->Attached(c);
    }
}

void Character2D::InputMapping::SetModuleData(Character2D& c, StateModuleData* value, int index) {
    _moduleData = value;
    SetModule(c, value ? value->GetModule(c) : nullptr, index);
}

void Character2D::InputMapping::SetModule(Character2D& c, IStateModule* value, int index) {
    // Detached even when value is the same module, which is then attached again.
    if (IStateModule* previous = Module()) previous->Deattached();
    actionIndex = index;
    if (value) {
        module = AsObject(*value);
        value->Attached(c);
    } else {
        module = nullptr;
    }
}

void Character2D::InputMapping::Destyoy() {
    if (IStateModule* bound = Module()) bound->Deattached();
}

std::string Character2D::InputMapping::ToString() const {
    if (const Object* bound = module.Get()) return bound->GetType().name;
    return {};
}

// Creation.

void Character2D::OnCreate() {
    _rigidbody = GetComponent<Rigidbody2D>();
    if (_animation) _animation->EnsureInit();
    if (!groundFilter) groundFilter = SurfaceFilter::Default();
    for (InputMapping& mapping : _inputMapper.mappings) mapping.Initialize(*this);
    // Comes last because it initializes the control modules, which may use the body, the filter
    // and the mappings.
    Reset(GameSetup::DefaultSetup(), 0);
}

void Character2D::OnDestroy() {
    for (InputMapping& mapping : _inputMapper.mappings) mapping.Destyoy();
}

void Character2D::Reset(GameSetup& setup, int team) {
    _gameSetup = setup;
    // Modifiers are reset before health is filled from Max(), so that the refill reads the maximum
    // without them.
    _modifiers.Reset();
    Team = team;
    InterruptCurrentState();
    _health.SetCurrent(_health.Max());
    _input.Reset();
    _poise.Reset(setup.PoiseRecoverRate);
    _groundContact.ground = nullptr;
    _lastGroundTime = 0;
    _disableWalkTill = 0;
    // Counts the air jumps as used up until UpdateMove finds ground and sets this to 0.
    _airJumpCount = std::numeric_limits<int>::max();
    // Undoes the disabling that TakeDamage does on a death without a handler.
    SetEnabled(true);
    _actions.StopAllActions();
    for (int i = 0; i < std::ssize(_controlModules); ++i)
        ModuleAt<IControlModule>(_controlModules, i).Initialize(*this);
}

// Pipeline.

template <class T>
T& Character2D::ModuleAt(const std::vector<Ref<Object>>& list, int index) const {
    // An index past the end throws from at(); an empty slot or a module of another kind throws the
    // error below, with the object's path.
    T* module = list.at(index).As<T>();
    if (!module) {
        throw InvalidOperationError("Module " + std::to_string(index) + " of " + GetSceneObject().Path() +
                                    " is missing or of another kind.");
    }
    return *module;
}

// The order matters: input must be written before UpdateState reads it, the state sets the walk
// mode that moving and jumping receive, and UpdateMove clears the air jump count on ground before
// UpdateJump passes it on. Consumed comes after every reader of this step's input.
void Character2D::OnPhysicsStep() {
    _modifiers.Update();
    for (int i = 0; i < std::ssize(_controlModules); ++i) {
        auto& control = ModuleAt<IControlModule>(_controlModules, i);
        if (control.IsEnabled()) control.UpdateModule(*this);
    }
    UpdateState();
    UpdateMove();
    UpdateJump();
    _actions.Update(Time::PhysicsDelta());
    _input.Consumed();
}

void Character2D::UpdateState() {
    if (!CurrentState()) {
        for (int i = 0; i < std::ssize(_inputMapper.mappings); ++i) {
            // Button i belongs to mapping i. Its Value is enough, without a fresh press, so a held
            // button keeps asking until the module agrees.
            const CharacterInput::Button button = _input.Actions()[i];
            InputMapping& mapping = _inputMapper.mappings[i];
            IStateModule* module = mapping.Module();
            if (button.Value && module && module->TryEnable(*this, button, mapping.actionIndex)) {
                _activeState.SetModule(*this, module, i, true);
            }
        }
        if (!CurrentState()) return;
    }
    if (!_activeState.Module()->UpdateModule(*this, _input.Actions()[_activeState.inputIndex], _state)) {
        _activeState.ReleaseModule(*this);
    }
}

// Calls SetEnabled only when the choice changes, and the old module goes off before the new one
// comes on. An index of -1 stands for no module.
template <class T>
void Character2D::SwitchModule(const std::vector<Ref<Object>>& list, int& current, int chosen) {
    if (chosen == current) return;
    if (current >= 0 && current < std::ssize(list)) ModuleAt<T>(list, current).SetEnabled(*this, false);
    current = chosen;
    if (chosen >= 0) ModuleAt<T>(list, chosen).SetEnabled(*this, true);
}

void Character2D::UpdateMove() {
    int chosen = -1;
    if (!IsWalkDisabled()) {
        // Later modules take precedence: the first to accept, counted from the end, stops the
        // search, and those before it are not updated in this step.
        for (int i = static_cast<int>(_moveModules.size()) - 1; i >= 0; --i) {
            if (ModuleAt<BaseMoveModule>(_moveModules, i).UpdateModule(*this, _groundContact, _state.walkMode)) {
                chosen = i;
                break;
            }
        }
    }
    if (_groundContact.ground) {
        _lastGroundTime = Time::PhysicsNow();
        _airJumpCount = 0;
    }
    SwitchModule<BaseMoveModule>(_moveModules, _currentMoveModule, chosen);
}

void Character2D::UpdateJump() {
    int chosen = -1;
    // Unlike the move modules, these are asked from the front.
    for (int i = 0; i < std::ssize(_jumpModules); ++i) {
        if (ModuleAt<BaseJumpModule>(_jumpModules, i).UpdateModule(*this, _airJumpCount, _state.walkMode)) {
            chosen = i;
            break;
        }
    }
    SwitchModule<BaseJumpModule>(_jumpModules, _currentJumpModule, chosen);
}

// Damage and states.

void Character2D::TakeDamage(const DamageData& data) {
    if (DamageHandlerState* handler = _damageHandler.Get()) {
        // The handler is given health and poise to deal with itself; a true result makes it the
        // active state.
        if (handler->HandleDamage(*this, _health, _poise, data)) _activeState.SetModule(*this, handler, 0, true);
    } else {
        _health.SetCurrent(_health.Current() - data.damage);
        // Without a handler, death interrupts and disables the character, while a hit it survives
        // interrupts only when DecreasePoise returns true.
        if (!Alive()) {
            InterruptCurrentState();
            SetEnabled(false);
        } else if (_poise.DecreasePoise(data.damage)) {
            InterruptCurrentState();
        }
    }
    if (!Alive() && OnDeath) OnDeath(*this);
}

bool Character2D::TrySetCurrentState(StateModuleData& moduleData, int actionIndex, IStateModule** module) {
    IStateModule* found = moduleData.GetModule(*this);
    // Written even when the call then fails, in which case it may be null.
    if (module) *module = found;
    if (!found || !found->TryEnable(*this, {}, 0)) return false;
    _activeState.SetModule(*this, found, actionIndex, false);
    return true;
}

bool Character2D::TrySetCurrentState(IStateModule& module, int actionIndex, bool interruptCurrent) {
    if (CurrentState() && !interruptCurrent) return false;
    // Asked before the running state is interrupted, so a refusal leaves that state in place.
    if (!module.TryEnable(*this, {}, 0)) return false;
    _activeState.SetModule(*this, &module, actionIndex, false);
    return true;
}

void Character2D::SetExternalState(IStateModule& state, int actionIndex) {
    _activeState.SetModule(*this, &state, actionIndex, false);
}

void Character2D::EnsureActionIndex(int index) {
    // Only grows: index 3 with two mappings makes four. Growing may move the mappings, so
    // references to them do not survive it.
    if (std::ssize(_inputMapper.mappings) < index + 1) _inputMapper.mappings.resize(index + 1);
}

void Character2D::SetModuleData(int index, StateModuleData* data, int /*actionIndex*/) {
    EnsureActionIndex(index);
    _inputMapper.mappings[index].SetModuleData(*this, data, 0);
}

void Character2D::SetModule(int index, IStateModule* state, int /*actionIndex*/) {
    EnsureActionIndex(index);
    _inputMapper.mappings[index].SetModule(*this, state, 0);
}

void Character2D::SetControlModulesEnabled(bool enabled) {
    for (int i = 0; i < std::ssize(_controlModules); ++i) {
        ModuleAt<IControlModule>(_controlModules, i).SetModuleEnabled(enabled);
    }
}

void Character2D::AddPropertyModifier(IModifierDescription& description, const Modifier& modifier) {
    _modifiers.Ensure();
    _modifiers.AddModifier(*this, description, modifier);
}

void Character2D::JumpStart(float airTime) {
    // Without this pause a move module could find the ground again right after take-off, and
    // UpdateMove would reset the air jumps. An airTime of 0 disables nothing, as IsWalkDisabled
    // compares strictly.
    _disableWalkTill = Time::PhysicsNow() + airTime;
    _groundContact.ground = nullptr;
}

bool Character2D::IsWalkDisabled() const {
    return _disableWalkTill > Time::PhysicsNow();
}

bool Character2D::IsEnemy(const Character2D& character) const {
    return character.Alive() && IsEnemy(character.GetGameSetup(), character.Team);
}

bool Character2D::IsEnemy(const GameSetup& gameSetup, int team) const {
    // Characters of different setups are not enemies, whatever their teams, and a dead character
    // has no enemies. The cast serves only the comparison.
    if (Ref<GameSetup>(const_cast<GameSetup&>(gameSetup)) != _gameSetup || !Alive()) return false;
    return gameSetup.Teams().IsEnemy(Team, team);
}

Character2D* Character2D::FromCollider(const Collider2D& collider) {
    const Rigidbody2D* body = collider.AttachedRigidbody();
    return body ? FromRigidbody(*body) : nullptr;
}

Character2D* Character2D::FromRigidbody(const Rigidbody2D& rigidbody) {
    return rigidbody.GetComponent<Character2D>();
}

// Body.

GameSetup& Character2D::GetGameSetup() const {
    return *_gameSetup;
}

DamageHandlerState* Character2D::DamageHandler() const {
    return _damageHandler.Get();
}

Collider2D& Character2D::BodyCollider() const {
    return *_body;
}

bool Character2D::OnGroundStanding() const {
    return OnGround() && groundFilter->IsGroundNormal(_groundContact.normal);
}

void Character2D::SetBodyCollider(Collider2D& collider) {
    if (&collider.GetSceneObject() != &GetSceneObject()) {
        throw ArgumentError(
            "BodyCollider property has to be a collider that is attached to the root game object of the " +
            GetType().name);
    }
    _body = collider;
}

Vector3 Character2D::CurrentVelocity() const {
    const Vector2 velocity = _rigidbody->Velocity();
    return {velocity.x, velocity.y, 0};
}

Vector3 Character2D::PhysicalPosition() const {
    const Vector2 position = _rigidbody->Position();
    return {position.x, position.y, 0};
}

void Character2D::SetPosition(Vector3 position) {
    GetTransform().SetPosition(position);
    _rigidbody->SetVelocity({0, 0});
}

Bounds Character2D::GetBounds() const {
    return _body->GetBounds();
}

Vector3 Character2D::Size() const {
    if (const auto* capsule = dynamic_cast<const CapsuleCollider2D*>(_body.Get())) return ToVector3(capsule->Size());
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(_body.Get())) return ToVector3(box->Size());
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(_body.Get())) {
        return {2 * circle->Radius(), 2 * circle->Radius(), 0};
    }
    return kZero;
}

void Character2D::SetDirection(float direction) {
    if (direction == 0) return;
    Vector3 scale = GetTransform().LocalScale();
    // Facing is the sign of the x scale. Only a change of sign flips it and the magnitude stays: a
    // direction of -0.3 turns a scale of 2 into -2.
    if ((direction < 0) != (scale.x < 0)) {
        scale.x = -scale.x;
        GetTransform().SetLocalScale(scale);
    }
}

bool Character2D::Active() const {
    return GetSceneObject().ActiveSelf();
}

void Character2D::SetActive(bool active) {
    GetSceneObject().SetActive(active);
}

Rigidbody2D* Character2D::FindGround(Vector2& normal) const {
    return groundFilter->FindGround(*_rigidbody, normal);
}

Rigidbody2D* Character2D::FindWallTop(Vector2& point, Vector2& normal) const {
    return groundFilter->FindWallTop(*_rigidbody, point, normal);
}

Rigidbody2D* Character2D::FindCeiling(Vector2& point, Vector2& normal) const {
    return groundFilter->FindCeiling(*_rigidbody, point, normal);
}

Rigidbody2D* Character2D::FindGroundOnDirection(Vector2 direction, Vector2& point, Vector2& normal) const {
    return groundFilter->FindGroundOnDirection(*_rigidbody, direction, point, normal);
}

bool Character2D::IsTouchingGround() const {
    return groundFilter->IsTouchingGround(*_rigidbody);
}

bool Character2D::IsTouchingLayers(int mask) const {
    return groundFilter->IsTouchingLayers(*_rigidbody, mask);
}

Collider2dList Character2D::OverlapAreaForGround(Vector2 point) const {
    return groundFilter->OverlapBoundsWithOffset(*_body, point - _rigidbody->Position());
}

bool Character2D::FindGroundAtPosition(Vector2 position, float checkDistance, RaycastHit2D& hit) const {
    const Vector3 size = Size();
    const Vector2 offset = _body->Offset();
    // Half the distance between the centres of the body's two round ends. Size (1, 2) gives 0.5,
    // so at scale 1 the span is 1 and the radius 0.5; at scale 2 both double.
    const float a = size.y / 2 - size.x / 2;
    const Vector2 top = ToVector2(TransformPoint({offset.x, offset.y + a, 0}));
    const Vector2 bottom = ToVector2(TransformPoint({offset.x, offset.y - a, 0}));
    const Vector2 span = top - bottom;
    const float length = Length(span);
    // A round body has no span: its circle is cast at its own size.
    const float radius = a > 0 ? size.x / 2 * (span.y * 0.5f / a) : size.x / 2;
    const Vector2 direction = length > 0 ? -span / length : Vector2{0, -1};
    // Starts from the upper circle, moved to the asked position, so that ground already cutting
    // into the body is met as well.
    hit = groundFilter->CircleCast(position - ToVector2(Position()) + top, direction, radius, length + checkDistance);
    if (hit) {
        // Leaves the gap below the lower circle. With a length of 1, a hit at 2.5 gives 1.5, while
        // one at 0.8 gives -0.2: the body would be in the ground, and the result is false.
        hit.distance -= length;
        return hit.distance > 0;
    }
    // No ground within reach also counts as free, with the whole checkDistance as the gap.
    hit.distance = checkDistance;
    return true;
}

EventToken Character2D::AddVisibilityListener(Object& owner, std::function<void(bool)> listener) {
    return _animation->VisibilityChanged.Add(&owner, std::move(listener));
}

void Character2D::RemoveVisibilityListener(EventToken token) {
    _animation->VisibilityChanged.Remove(token);
}

}  // namespace Varkel
