/*
 * Converts between a reflected value and its tagged bytes. Each call uses a serializer or
 * deserializer of its own, so a call made in the middle of another read does not disturb that
 * reader's data or position.
 */
#include "level/serialization/binary_object_data.h"

#include "level/serialization/binary_deserializer.h"
#include "level/serialization/binary_serializer.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(BinaryObjectData, data, targets);

BinaryObjectData BinaryObjectData::From(Instance value, const Formatter& formatter) {
    if (!value.address) throw NullReferenceError("There is no object to write.");
    return BinarySerializer().Serialize(value, formatter);
}

bool BinaryObjectData::ReadInto(Instance target, const Formatter& formatter) const {
    return BinaryDeserializer().Deserialize(*this, target, formatter);
}

void BinaryObjectData::UpdateValues(Instance target, const Formatter& formatter) const {
    BinaryDeserializer().DeserializeTo(*this, target, formatter);
}

}  // namespace Varkel
