#include "level/runtime/component_definition.h"

#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"

namespace Varkel {

namespace {

struct Definitions {
    std::unordered_map<const TypeInfo*, Ref<ComponentDefinition>> byKind;
};

const TypeInfo* FindKind(std::string_view name) {
    const TypeInfo* type = TypeInfo::Find(name);
    return type && type->createReflected && type->Is(TypeOf<ComponentDefinition>()) ? type : nullptr;
}

}  // namespace

VARKEL_FIELDS(ComponentDefinition);

ComponentDefinition* ComponentDefinition::Find(std::string_view name) {
    // The long form first: a short one such as "Timer" may also be the name of several unrelated types.
    const TypeInfo* kind = FindKind(std::string(name) + "Component");
    if (!kind) kind = FindKind(name);
    if (!kind) return nullptr;

    Ref<ComponentDefinition>& definition = Engine::Get<Definitions>().byKind[kind];
    if (!definition) {
        definition = static_cast<ComponentDefinition&>(NewObjectOf(*kind));
        definition->SetName(kind->name);
    }
    return definition.Get();
}

}  // namespace Varkel
