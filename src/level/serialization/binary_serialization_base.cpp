/*
 * Decides which fields of a record are stored and in what order, and remembers the answer for each
 * type.
 */
#include "level/serialization/binary_serialization_base.h"

namespace Varkel {

BinarySerializationBase::Fields BinarySerializationBase::FindFields(const TypeInfo& type) {
    Fields fields;
    for (const bool isPublic : {false, true}) {
        for (const TypeInfo* owner = &type; owner; owner = owner->base) {
            // Scans the full type's list for every owner, so that list must include inherited
            // fields.
            for (const FieldInfo& field : type.fields) {
                if (field.isStored && field.isPublic == isPublic && field.declaringType == owner)
                    fields.push_back(&field);
            }
        }
    }
    return fields;
}

bool BinarySerializationBase::IsStorable(const TypeInfo& type) {
    return type.isSerializable && type.kind != TypeKind::Opaque;
}

const BinarySerializationBase::Fields* BinarySerializationBase::TryGetFields(const TypeInfo& type) {
    if (type.kind != TypeKind::Record || !IsStorable(type)) return nullptr;
    const auto [entry, isNew] = _fieldCache.try_emplace(&type);
    if (isNew) entry->second = FindFields(type);
    // Entries of an `unordered_map` do not move when it grows, so a caller may hold this pointer
    // while nested records add theirs.
    return &entry->second;
}

}  // namespace Varkel
