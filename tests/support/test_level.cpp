#include "support/test_level.h"

#include "core/loading/async_operation_group.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(ProbeComponent);

Value ProbeComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    inputs.push_back(index);
    values.push_back(input);
    return this;
}

TestLevel::TestLevel(std::string_view level, EngineSettings settings) : TestEngine(std::move(settings)) {
    _player = LoadLevel(level).PlayLevel();
    if (!RunUntil([&] { return _player->IsLevelStarted(); }, 1))
        throw InvalidOperationError("The level did not start.");
}

Level& TestLevel::LoadLevel(std::string_view level) {
    if (!level.starts_with('{')) return Assets::Load<Level>(level);
    Json file = Json::Parse(level, "test");
    if (!file.Find("components") && !file.Find("extends") && !file.Find("$type")) {
        Json components = std::exchange(file, Json::Object());
        file.Set("components", std::move(components));
    }
    return dynamic_cast<Level&>(Assets::LoadInline(file, &Level::StaticType()));
}

Value TestLevel::Send(std::string_view name, int input, const Value& value) const {
    return Find(name).HandleInput(nullptr, input, value);
}

void TestLevel::RunSteps(int count) {
    const float frame = std::exchange(frameSeconds, Time::PhysicsDelta() / 2);
    for (int i = 0; i < count; ++i) {
        const float before = Time::PhysicsNow();
        if (!RunUntil([&] { return Time::PhysicsNow() > before; })) throw InvalidOperationError("Physics is stopped.");
    }
    frameSeconds = frame;
}

SceneObject& TestLevel::SpawnedBy(BaseComponent& component, std::string_view name) {
    const auto& spawner = Require(dynamic_cast<PrefabSpawnerComponent::BaseData*>(&component), name);
    return Require(spawner.GetInstance(), name).GetSceneObject();
}

SceneObject& TestLevel::SpawnObject(std::string_view pathOrJson, Vector3 position, Quaternion rotation) {
    Object& source = pathOrJson.starts_with('{') ? Assets::LoadInline(Json::Parse(pathOrJson, "test"))
                                                 : Assets::LoadObject(pathOrJson);
    auto& record = NewOwned<PrefabSpawnerComponent::Data>(*_player);
    record.res = Assets::As<Transform>(source);
    auto& piece = NewOwned<Piece>(*_player);
    const int id = piece.Components().AddElement({*ComponentDefinition::Find("PrefabSpawner"), record});

    const ComponentMap components = _player->LoadComponents(*AsyncOperationGroup::New(), &piece);
    _player->InitComponents(piece, position, rotation, components);
    return SpawnedBy(components[id], pathOrJson);
}

BaseComponent& TestLevel::Find(std::string_view name) const {
    return Require(_player->RootComponents().Find(_player->level->IdOf(name)), name);
}

}  // namespace Varkel
