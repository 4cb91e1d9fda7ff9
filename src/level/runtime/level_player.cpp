/*
 * Takes a level from `PlayLevel` to its end. The assets of the level and its components load as
 * one group; once it completes, an action on the frame scheduler starts the game or reports the
 * failure. Starting goes through the components, parents before children, and numbers them by
 * their place in `_components`, which `GameState` and `OwnerOf` rely on. `DestroyLevel` ends them
 * in that same order, then destroys the player's object.
 */
#include "level/runtime/level_player.h"

#include "core/loading/async_operation_group.h"
#include "level/runtime/level.h"
#include "platform/base/log.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

namespace {

// One counter serves all players. It begins at 1, so session 0 means nothing was played yet.
struct Sessions {
    std::uint32_t next = 1;
};

template <class Action>
void ForEachResource(BaseComponent& component, Action action) {
    auto* owner = dynamic_cast<IResourceOwner*>(&component);
    for (int i = 0; owner && i < owner->ResourceCount(); ++i) action(owner->GetResource(i));
}

template <class Manager>
void Replace(std::unique_ptr<Manager>& slot, std::unique_ptr<Manager> manager) {
    // The getters dereference their pointers unchecked, so a slot must never hold null.
    slot = manager ? std::move(manager) : std::make_unique<Manager>();
}

void ReleaseResources(BaseComponent& component) {
    ForEachResource(component, std::mem_fn(&AssetReference::ReleaseAsset));
}

}  // namespace

/// The starting of one piece.
struct LevelPlayer::StartParams {
    ComponentMap components;
    std::vector<bool> started;  ///< By component id.
    Pose placement;
};

VARKEL_FIELDS(LevelPlayer, level);

LevelPlayer::LevelPlayer() = default;
LevelPlayer::~LevelPlayer() = default;

void LevelPlayer::OnCreate() {
    ResetData();
    if (level) PlayLevel(*level);
}

void LevelPlayer::OnDestroy() {
    // The empty braces build four new managers, not null pointers; whatever was scheduled goes
    // with the old ones.
    _schedulers = {};
}

void LevelPlayer::OnFrame() {
    GetActionManager().Update(Time::Delta());
    if (!IsDying()) GetRoutineManager().Update(Time::Delta());
}

void LevelPlayer::OnPhysicsStep() {
    GetFixedActionManager().Update(Time::PhysicsDelta());
    if (!IsDying()) GetFixedRoutineManager().Update(Time::PhysicsDelta());
}

void LevelPlayer::SetActionManager(std::unique_ptr<ActionManager> manager) {
    Replace(_schedulers.actions, std::move(manager));
}

void LevelPlayer::SetRoutineManager(std::unique_ptr<RoutineManager> manager) {
    Replace(_schedulers.routines, std::move(manager));
}

void LevelPlayer::SetFixedActionManager(std::unique_ptr<ActionManager> manager) {
    Replace(_schedulers.fixedActions, std::move(manager));
}

void LevelPlayer::SetFixedRoutineManager(std::unique_ptr<RoutineManager> manager) {
    Replace(_schedulers.fixedRoutines, std::move(manager));
}

bool LevelPlayer::PlayLevel(Level& levelToPlay, const Extras& args) {
    level = levelToPlay;
    _session = Engine::Get<Sessions>().next++;
    _extras.clear();
    for (const auto& [key, extra] : args) SetExtra(key, extra);

    // `_loadingOperation` is never cleared, so a player loads one level in its lifetime, whether
    // or not that load succeeded.
    if (_loadingOperation) {
        level = nullptr;
        return false;
    }
    StartLoading();
    return true;
}

void LevelPlayer::StartLoading() {
    // Everything to be loaded joins the group before `Start`, and the completion handler is
    // attached before it too, so a group that finishes at once is still noticed.
    _loadingOperation = AsyncOperationGroup::New();
    level->LoadReferences(*_loadingOperation);
    _rootComponents = LoadComponents(*_loadingOperation, level.Get());

    // The level starts from the frame tick, never from inside the last load's callback.
    _loadingOperation->OnCompleted.Add(this, [this](AsyncOperationGroup&) {
        GetActionManager().DoTimedAction(0, nullptr, [this](bool completed) {
            if (completed) FinishLoading();
        });
    });
    _loadingOperation->Start();
}

ComponentMap LevelPlayer::LoadComponents(AsyncOperationGroup& group, Piece* root) {
    ComponentMap components;
    if (!root) return components;
    for (const auto& [id, record] : root->Components().AllPairs()) {
        BaseComponent& component = record.GetObject();
        Own(component);
        _loadedComponents.emplace_back(component);
        components.Add(id, component);
        component.Attach(*this, components);
        component.Load({*this, group});
        ForEachResource(component, [&](AssetReference& resource) { group.Add(resource.LoadAsync()); });
    }
    return components;
}

void LevelPlayer::FinishLoading() {
    if (_loadingOperation->Status() == LoadStatus::Succeeded) return StartGame();

    Log::Error("Level \"{}\" cannot start because an asset failed to load: {}", level ? level->Name() : "",
               _loadingOperation->Exception());
    // The release goes by the list filled while loading, because `_components` is filled only as
    // components start.
    for (const Ref<BaseComponent>& component : _loadedComponents) ReleaseResources(*component);
    if (level) level->ReleaseReferences();
    OnLoadFailed(*this);
}

void LevelPlayer::StartGame() {
    if (_physicsRoot) throw InvalidOperationError("Physics root cannot be created multiple times.");
    // Set before any component starts, so that `DestroyLevel` called from within a start still
    // ends those already in `_components`.
    _levelStarted = true;
    _levelStateManager.emplace();

    _physicsRoot = CreateChild("physics");
    _physicsRoot->GetSceneObject().AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
    // Decoration made before the start goes with the old root; the reference then reads as null,
    // and the next call makes a new one.
    if (_decorationRoot) _decorationRoot->GetSceneObject().DestroyImmediate();
    DecorationRoot();

    InitComponents();
    if (!IsDying()) OnGameStart(*this);  // A component may have ended the level as it started.
}

// The player moves to the origin and hands on its former position as the offset. With the player
// at (5,0,0), a parentless component at (1,2,0) starts at (6,2,0), while the player itself stands
// at (0,0,0).
void LevelPlayer::InitComponents() {
    if (!level) return;
    _components.clear();
    const Vector3 offset = GetTransform().Position();
    GetTransform().SetPosition(kZero);
    InitComponents(*level, offset, kIdentity, _rootComponents);
}

void LevelPlayer::InitComponents(const Piece& root, Vector3 offset, Quaternion rotation,
                                 const ComponentMap& components) {
    StartParams params{components, std::vector<bool>(root.Components().Capacity()), {offset, rotation}};
    for (const int id : root.Components().GetKeyEnumerator()) StartElement(id, params);
}

void LevelPlayer::StartElement(int index, StartParams& params) {
    if (params.started[index] || IsDying()) return;
    // Marked before the parent is looked up, so parents that form a ring end the recursion: 1 asks
    // for 2, 2 asks for 1, and that call returns at once.
    params.started[index] = true;

    BaseComponent& component = params.components[index];
    Transform* parent = StartParentOf(component, params);
    if (!parent) {
        parent = &GetTransform();
        component.position = params.placement.TransformPoint(component.position);
        if (auto* turning = dynamic_cast<IRotationOwner*>(&component)) {
            turning->SetRotation(params.placement.rotation * turning->Rotation());
        }
    }

    // The size is read before the append, so it is the index this component is about to get: the
    // fourth to start gets 3. Appending before `Start` keeps the numbers right if the start places
    // further pieces, and lets `DestroyLevel` end a component whose start threw.
    const BaseComponent::InitArgs args{params.components, parent, this, static_cast<int>(_components.size()), index};
    _components.emplace_back(component);
    try {
        component.Start(args);
    } catch (const std::exception& error) {
        const Vector3 at = component.position;
        Log::Error("Exception on component start ({} id: {} pos:({:.2f}, {:.2f}, {:.2f}))",
                   component.GetType().fullName, index, at.x, at.y, at.z);
        Log::Error("{}", error.what());
        throw;
    }
}

// Starts the parent first, since its transform is asked for only afterwards. Null when the
// component is no `IChild`, its parent id finds no `IParent`, or the parent has no transform; the
// caller then applies the placement.
Transform* LevelPlayer::StartParentOf(BaseComponent& component, StartParams& params) {
    const auto* child = dynamic_cast<IChild*>(&component);
    const auto* parent = child ? dynamic_cast<IParent*>(params.components.Find(child->Parent())) : nullptr;
    if (!parent) return nullptr;
    StartElement(child->Parent(), params);
    return parent->GetTransform();
}

void LevelPlayer::DestroyLevel() {
    // The flag is cleared first, so a component that calls `DestroyLevel` from its `End` does not
    // set off a second round of endings.
    if (std::exchange(_levelStarted, false)) {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            BaseComponent& component = *_components[i];
            Guard([&] { component.End(); });  // One whose start failed may well fail here too.
            ReleaseResources(component);
        }
    }
    GetSceneObject().DestroyImmediate();
}

std::map<int, Ref<BaseComponent>> LevelPlayer::GameState() const {
    // The keys can have gaps: with saveable components at places 0 and 2 only, the map holds 0 and
    // 2.
    std::map<int, Ref<BaseComponent>> state;
    for (int id = 0; id < std::ssize(_components); ++id) {
        if (_components[id].As<ISaveable>()) state[id] = _components[id];
    }
    return state;
}

Transform& LevelPlayer::DecorationRoot() {
    if (!_decorationRoot) _decorationRoot = CreateChild("decoration");
    return *_decorationRoot;
}

Transform* LevelPlayer::PhysicsRoot() const {
    return _physicsRoot.Get();
}

void LevelPlayer::SetExtra(const ExtraKey& key, Value extra) {
    const auto entry = std::ranges::find(_extras, key, &Extras::value_type::first);
    if (entry == _extras.end()) {
        _extras.emplace_back(key, std::move(extra));
    } else {
        entry->second = std::move(extra);
    }
}

Value LevelPlayer::GetExtra(const ExtraKey& key) const {
    const auto entry = std::ranges::find(_extras, key, &Extras::value_type::first);
    return entry == _extras.end() ? Value() : entry->second;
}

Value LevelPlayer::RemoveExtra(const ExtraKey& key) {
    Value extra = GetExtra(key);
    std::erase_if(_extras, [&](const auto& entry) { return entry.first == key; });
    return extra;
}

void LevelPlayer::ResetData() {
    // Destroying a child changes the list of children, so the loop walks a copy.
    for (const Transform* child : std::vector(GetTransform().Children())) child->GetSceneObject().DestroyImmediate();
}

Transform& LevelPlayer::CreateChild(const char* name) {
    return SceneObject::Create(name, &GetTransform()).GetTransform();
}

BaseComponent* LevelPlayer::OwnerOf(const SceneObject* object) const {
    const LevelStateManager::Key key = LevelStateManager::GetKey(object);
    if (key.id < 0) return nullptr;
    // With three components started, an object named "7.0" throws here, while one named "rock" has
    // already given null.
    if (key.owner >= std::ssize(_components)) throw ArgumentOutOfRangeError(key.ToString() + " names no component.");
    return _components[key.owner].Get();
}

}  // namespace Varkel
