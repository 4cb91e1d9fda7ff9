#include "level/runtime/level_component_data.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(LevelComponentData, data, definition);

LevelComponentData::LevelComponentData(ComponentDefinition& definition, const BaseComponent& record)
    : definition(definition) {
    SetObject(record);
}

void LevelComponentData::SetObject(const BaseComponent& record) {
    data = BinaryObjectData::From(record.Reflect());
}

BaseComponent& LevelComponentData::GetObject() const {
    RequireDataType(TypeOf<BaseComponent>());
    const TypeInfo& type = definition->DataType();
    auto& component = static_cast<BaseComponent&>(NewObjectOf(type));
    try {
        if (!data.ReadInto(component.Reflect()))
            throw SerializationError("The record does not hold a " + type.fullName + ".");
    } catch (...) {
        component.DestroyImmediate();
        throw;
    }
    return component;
}

void LevelComponentData::RequireDataType(const TypeInfo& type) const {
    if (!definition) throw NullReferenceError("The component record has no definition.");
    if (!definition->DataType().Is(type)) {
        throw InvalidCastError(fmt::format("A {} is not a {}.", definition->DataType().fullName, type.fullName));
    }
}

}  // namespace Varkel
