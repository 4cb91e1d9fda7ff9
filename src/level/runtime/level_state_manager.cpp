/*
 * Ties an object to its owner through its name: registering writes "owner.id" into the name, and
 * `GetKey` reads it back without consulting the map, so it accepts any object that bears such a
 * name.
 */
#include "level/runtime/level_state_manager.h"

#include "platform/base/text.h"
#include "platform/scene/component.h"

namespace Varkel {

std::string LevelStateManager::Key::ToString() const {
    return fmt::format("Key({},{})", owner, id);
}

void LevelStateManager::RegisterObject(int owner, int id, SceneObject& object) {
    const Key key{owner, id};
    object.SetName(fmt::format("{}.{}", owner, id));
    if (!_objects.emplace(key, object).second) throw DuplicateKeyError(key.ToString() + " is registered already.");
}

SceneObject* LevelStateManager::GetObject(Key key) const {
    if (key.owner < 0) return nullptr;
    const auto entry = _objects.find(key);
    if (entry == _objects.end()) throw KeyNotFoundError(key.ToString() + " was never registered.");
    return entry->second.Get();
}

LevelStateManager::Key LevelStateManager::GetKey(const SceneObject* object) {
    // Refusing all but digits and dots keeps out signs, so a key read from a name is never
    // negative: "3.12" gives (3,12), while "-1.2", "3" and "1.2.3" give the default key.
    if (!object || object->Name().find_first_not_of("0123456789.") != std::string::npos) return {};
    const std::vector<std::string> parts = Split(object->Name(), '.');
    if (parts.size() != 2) return {};
    const auto owner = TryParseInt(parts[0]);
    const auto id = TryParseInt(parts[1]);
    return owner && id ? Key{*owner, *id} : Key{};
}

LevelStateManager::Key LevelStateManager::GetKey(const Component* component) {
    return GetKey(component ? &component->GetSceneObject() : nullptr);
}

}  // namespace Varkel
