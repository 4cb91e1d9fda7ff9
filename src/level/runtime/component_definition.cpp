#include "level/runtime/component_definition.h"

#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"

namespace Varkel {

namespace {

/// A definition of every kind, by its class name.
struct Definitions {
    Definitions() {
        for (const TypeInfo* kind : TypeInfo::DerivedFrom(TypeOf<ComponentDefinition>())) {
            if (!kind->createReflected) continue;
            auto& definition = static_cast<ComponentDefinition&>(NewObjectOf(*kind));
            definition.SetName(kind->name);
            byName.emplace(kind->name, definition);
        }
    }

    ComponentDefinition* Find(const std::string& name) const {
        if (byName.count(name) > 1) throw ArgumentError("Several component kinds are called " + name + ".");
        const auto found = byName.find(name);
        return found == byName.end() ? nullptr : found->second.Get();
    }

    std::unordered_multimap<std::string, Ref<ComponentDefinition>> byName;
};

}  // namespace

VARKEL_FIELDS(ComponentDefinition);

ComponentDefinition* ComponentDefinition::Find(std::string_view name) {
    const Definitions& definitions = Engine::Get<Definitions>();
    ComponentDefinition* exact = definitions.Find(std::string(name));
    return exact ? exact : definitions.Find(std::string(name) + "Component");
}

}  // namespace Varkel
