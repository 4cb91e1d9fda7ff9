#pragma once

#include "level/serialization/binary_object_data.h"
#include "level/serialization/binary_serialization_base.h"
#include "level/serialization/byte_writer.h"

namespace Varkel {

/// Writes described values in the tagged format. Writers are cheap and independent; keep one to reuse its buffer.
class BinarySerializer : public BinarySerializationBase, public ByteWriter {
public:
    /// The running engine's shared one, until `DestroyInstance` gives it a fresh one.
    static BinarySerializer& GetInstance();
    static void DestroyInstance() { GetInstance() = {}; }

    /// Writes one whole value. Whether it succeeds or throws, nothing is left behind for the next.
    BinaryObjectData Serialize(Instance value, const Formatter& formatter = {});

    /// Hands out what has been written and starts afresh.
    BinaryObjectData PostSerialize();

    using ByteWriter::Write;

    /// Appends a tag and its payload, going by the declared type and never by what a pointer really points at.
    void Write(Instance value, const Formatter& formatter);

    /// Appends a record. False, with nothing written, when its type cannot be stored.
    bool WriteObject(Instance record, const Formatter& formatter);

private:
    void WriteTag(Code code) { Write(static_cast<std::uint8_t>(code)); }
    void WriteHeader(Code code, std::size_t count);
    template <class Payload>
    void WriteNumber(Code code, const void* number);
    void WriteReference(const ObjectId& id);
    void WriteList(Instance list, const Formatter& formatter);
    void WriteMap(Instance map, const Formatter& formatter);
    void WriteSurrogate(ISurrogate& surrogate, const void* object);

    std::vector<Ref<Object>> _objects;
};

}  // namespace Varkel
