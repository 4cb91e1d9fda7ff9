/*
 * Starts an engine with a level running in it and lets tests spawn objects, send values to named
 * components and step the physics. The constructor turns a path or inline text into a level asset,
 * plays it and waits for the start; the tools then reach that level through a virtual accessor. A
 * failed lookup ends in an ArgumentError.
 */
#include "support/test_level.h"

#include "core/loading/async_operation_group.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(ProbeComponent);

Value ProbeComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    // Both lists grow together, so one index in `inputs` and `values` belongs to one call.
    inputs.push_back(index);
    values.push_back(input);
    return this;
}

TestLevel::TestLevel(std::string_view level, EngineSettings settings)
    : TestEngine(std::move(settings)), LevelTools(static_cast<TestEngine&>(*this)) {
    _player = LoadLevel(level).PlayLevel();
    if (!RunUntil([&] { return _player->IsLevelStarted(); }, 1))
        throw InvalidOperationError("The level did not start.");
}

Level& TestLevel::LoadLevel(std::string_view level) {
    if (!level.starts_with('{')) return Assets::Load<Level>(level);
    Json file = Json::Parse(level, "test");
    // Text with none of these keys is a bare component list and gets wrapped: {"probe": {}}
    // becomes {"components": {"probe": {}}}.
    if (!file.Find("components") && !file.Find("extends") && !file.Find("$type")) {
        Json components = std::exchange(file, Json::Object());
        file.Set("components", std::move(components));
    }
    return dynamic_cast<Level&>(Assets::LoadInline(file, &Level::StaticType()));
}

Value LevelTools::Send(std::string_view name, int input, const Value& value) const {
    return Find(name).HandleInput(nullptr, input, value);
}

void LevelTools::RunSteps(int count) {
    // With frames of half a physics step, no frame can cross two steps, which keeps the count
    // exact.
    const float frame = std::exchange(_engine.frameSeconds, Time::PhysicsDelta() / 2);
    for (int i = 0; i < count; ++i) {
        const float before = Time::PhysicsNow();
        if (!_engine.RunUntil([&] { return Time::PhysicsNow() > before; }))
            throw InvalidOperationError("Physics is stopped.");
    }
    _engine.frameSeconds = frame;
}

SceneObject& LevelTools::SpawnedBy(BaseComponent& component, std::string_view name) {
    const auto& spawner = Require(dynamic_cast<PrefabSpawnerComponent::BaseData*>(&component), name);
    return Require(spawner.GetInstance(), name).GetSceneObject();
}

SceneObject& LevelTools::SpawnObject(std::string_view pathOrJson, Vector3 position, Quaternion rotation) {
    Object& source = pathOrJson.starts_with('{') ? Assets::LoadInline(Json::Parse(pathOrJson, "test"))
                                                 : Assets::LoadObject(pathOrJson);
    auto& record = NewOwned<PrefabSpawnerComponent::Data>(RunningLevel());
    record.res = Assets::As<Transform>(source);
    auto& piece = NewOwned<Piece>(RunningLevel());
    // The id returned here finds the loaded spawner in the map below, and through it the spawned
    // object.
    const int id = piece.Components().AddElement({*ComponentDefinition::Find("PrefabSpawner"), record});

    const ComponentMap components = RunningLevel().LoadComponents(*AsyncOperationGroup::New(), &piece);
    RunningLevel().InitComponents(piece, position, rotation, components);
    return SpawnedBy(components[id], pathOrJson);
}

BaseComponent& LevelTools::Find(std::string_view name) const {
    return Require(RunningLevel().RootComponents().Find(RunningLevel().level->IdOf(name)), name);
}

}  // namespace Varkel
