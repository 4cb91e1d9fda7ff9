/*
 * Turns a described value into tagged bytes plus a list of the engine objects it refers to. Write
 * switches on the kind of the type, puts a tag first and recurses through lists, maps, nullables
 * and records, while the inherited buffer and _objects fill side by side. The bytes hold indexes
 * into that list, so PostSerialize hands out and clears both together, and one instance can build
 * only one value at a time.
 */
#include "level/serialization/binary_serializer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/scene/engine.h"

namespace Varkel {

BinarySerializer& BinarySerializer::GetInstance() {
    return Engine::Get<BinarySerializer>();
}

BinaryObjectData BinarySerializer::Serialize(Instance value, const Formatter& formatter) {
    try {
        Write(value, formatter);
    } catch (...) {
        // Called only for its clearing: a half-written value would otherwise stand in front of the
        // next one.
        PostSerialize();
        throw;
    }
    return PostSerialize();
}

BinaryObjectData BinarySerializer::PostSerialize() {
    // The bytes are copied out before Rewind clears them, and the exchange leaves _objects empty,
    // so indexes start at 0 again.
    BinaryObjectData written{CurrentArray(), std::exchange(_objects, {})};
    Rewind();
    return written;
}

void BinarySerializer::Write(Instance value, const Formatter& formatter) {
    const auto [type, address] = value;
    if (!address) return WriteTag(Code::Null);

    switch (type->kind) {
        case TypeKind::Bool:
        case TypeKind::Byte: return WriteNumber<std::uint8_t>(Code::Byte, address);
        case TypeKind::Int16:
        // Unsigned kinds share the signed tag and keep their bits: a UInt16 of 65535 is stored as
        // FF FF, the same as an Int16 of -1.
        case TypeKind::UInt16: return WriteNumber<std::int16_t>(Code::Int16, address);
        case TypeKind::Enum:
        case TypeKind::Int32:
        case TypeKind::UInt32: return WriteNumber<std::int32_t>(Code::Int32, address);
        case TypeKind::Int64:
        case TypeKind::UInt64: return WriteNumber<std::int64_t>(Code::Int64, address);
        case TypeKind::Float: return WriteNumber<float>(Code::Single, address);
        case TypeKind::Double: return WriteNumber<double>(Code::Double, address);
        case TypeKind::String: WriteTag(Code::String); return Write(*static_cast<const std::string*>(address));
        case TypeKind::ObjectRef: return WriteReference(*static_cast<const ObjectId*>(address));
        case TypeKind::List: return WriteList(value, formatter);
        case TypeKind::Map: return WriteMap(value, formatter);
        // A nullable has no tag of its own: an empty one whose getDeclared gives null ends as
        // Code::Null in the check above.
        case TypeKind::Nullable: return Write({&type->element(), type->nullable.getDeclared(address)}, formatter);
        case TypeKind::Record:
        case TypeKind::Opaque:
            if (!WriteObject(value, formatter)) WriteTag(Code::Null);
    }
}

bool BinarySerializer::WriteObject(Instance record, const Formatter& formatter) {
    // A surrogate goes first and replaces the whole record, so neither the field list nor
    // beforeWrite is used for such a type.
    if (ISurrogate* surrogate = formatter.surrogates.TryGetSurrogate(*record.type)) {
        WriteSurrogate(*surrogate, record.address);
        return true;
    }
    const Fields* fields = TryGetFields(*record.type);
    if (!fields) return false;

    // Runs after the type is known to be storable and before any field is read, so what it changes
    // in the record is what gets stored.
    if (record.type->beforeWrite) record.type->beforeWrite(record.address);
    WriteHeader(Code::Object, fields->size());
    for (const FieldInfo* field : *fields) {
        Write(field->name);
        Write(field->Of(record.address), formatter);
    }
    return true;
}

void BinarySerializer::WriteHeader(Code code, std::size_t count) {
    WriteTag(code);
    Write7BitEncodedInt(static_cast<std::int32_t>(count));
}

template <class Payload>
void BinarySerializer::WriteNumber(Code code, const void* number) {
    Payload payload;
    // Copying the bits lets an enum or unsigned value be read as Payload without breaking the
    // aliasing rules.
    std::memcpy(&payload, number, sizeof payload);
    WriteTag(code);
    Write(payload);
}

void BinarySerializer::WriteReference(const ObjectId& id) {
    Object* object = id.Alive();
    if (!object) return WriteTag(Code::Null);
    // The number here is an index, not a count, and must be taken before the append: the first
    // object gets 0. An object referred to twice is listed twice.
    WriteHeader(Code::EngineObject, _objects.size());
    _objects.emplace_back(object);
}

void BinarySerializer::WriteList(Instance list, const Formatter& formatter) {
    const auto [type, address] = list;
    const std::size_t count = type->list.size(address);
    WriteHeader(Code::Array, count);
    for (std::size_t i = 0; i < count; ++i) Write({&type->element(), type->list.at(address, i)}, formatter);
}

void BinarySerializer::WriteMap(Instance map, const Formatter& formatter) {
    const auto [type, address] = map;
    const std::size_t count = type->map.size(address);
    WriteHeader(Code::Dictionary, count);
    for (std::size_t i = 0; i < count; ++i) {
        Write({&type->key(), type->map.keyAt(address, i)}, formatter);
        Write({&type->element(), type->map.valueAt(address, i)}, formatter);
    }
}

void BinarySerializer::WriteSurrogate(ISurrogate& surrogate, const void* object) {
    ISurrogate::Values values;
    surrogate.Serialize(object, values);
    // Must count just the entries the loop below writes: with three values, one of them null, the
    // header says 2.
    WriteHeader(Code::Object, std::ranges::count_if(values, [](const auto& entry) { return entry.second != nullptr; }));
    for (const auto& [key, value] : values) {
        if (!value) continue;
        Write(key);
        Write({&surrogate.FieldType(key), value.get()}, {});
    }
}

}  // namespace Varkel
