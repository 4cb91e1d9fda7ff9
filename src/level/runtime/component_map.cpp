#include "level/runtime/component_map.h"

#include "level/runtime/base_component.h"

namespace Varkel {

void ComponentMap::Add(int id, BaseComponent& component) {
    if (!_entries->emplace(id, &component).second) {
        throw DuplicateKeyError(fmt::format("The piece already has a component with id {}.", id));
    }
}

BaseComponent* ComponentMap::Find(int id) const {
    const auto entry = _entries->find(id);
    return entry == _entries->end() ? nullptr : &*entry->second;
}

BaseComponent& ComponentMap::operator[](int id) const {
    if (BaseComponent* component = Find(id)) return *component;
    throw KeyNotFoundError(fmt::format("The piece has no component with id {}.", id));
}

}  // namespace Varkel
