#pragma once

#include "level/runtime/component_definition.h"
#include "level/serialization/binary_object_data.h"

namespace Varkel {

/// One stored component: its kind and its record in the tagged format.
struct LevelComponentData {
    VARKEL_RECORD(LevelComponentData);

    LevelComponentData() = default;
    LevelComponentData(ComponentDefinition& definition, const BaseComponent& record);

    /// Replaces the stored record.
    void SetObject(const BaseComponent& record);

    /// Reads the record into a new component, which the caller destroys in due course.
    BaseComponent& GetObject() const;

    /// Throws `InvalidCastError` when the kind's record is not a `T`.
    template <class T>
    T& GetObject() const {
        RequireDataType(TypeOf<T>());
        return static_cast<T&>(GetObject());
    }

    ComponentDefinition* Definition() const { return definition.Get(); }

    /// Of the stored record, in bytes.
    int Size() const { return static_cast<int>(data.data.size()); }
    int ReferenceCount() const { return static_cast<int>(data.targets.size()); }

    BinaryObjectData data;
    Ref<ComponentDefinition> definition;

private:
    void RequireDataType(const TypeInfo& type) const;
};

}  // namespace Varkel
