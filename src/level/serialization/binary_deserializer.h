#pragma once

#include "level/serialization/binary_object_data.h"
#include "level/serialization/binary_serialization_base.h"
#include "level/serialization/byte_reader.h"

namespace Varkel {

/// Reads the tagged format, forgiving a type that has changed since: fields are matched by name, numbers are
/// converted, and what no longer fits is skipped. Damaged data throws, and costs no more memory than its size allows.
class BinaryDeserializer : public BinarySerializationBase, public ByteReader {
public:
    /// The untagged reads alone, to hand to code that decodes a payload itself.
    class Functions {
    public:
        explicit Functions(BinaryDeserializer& deserializer) : _deserializer(&deserializer) {}

        std::uint8_t ReadByte() const { return _deserializer->ReadByte(); }
        std::int16_t ReadInt16() const { return _deserializer->ReadInt16(); }
        std::int32_t ReadInt32() const { return _deserializer->ReadInt32(); }
        std::int32_t Read7BitEncodedInt() const { return _deserializer->Read7BitEncodedInt(); }
        std::int64_t ReadInt64() const { return _deserializer->ReadInt64(); }
        float ReadSingle() const { return _deserializer->ReadSingle(); }
        double ReadDouble() const { return _deserializer->ReadDouble(); }
        std::string ReadString() const { return _deserializer->ReadString(); }

    private:
        BinaryDeserializer* _deserializer;
    };

    /// The running engine's shared one, until `DestroyInstance` gives it a fresh one.
    static BinaryDeserializer& GetInstance();
    static void DestroyInstance() { GetInstance() = {}; }

    /// Data nested deeper than this is a `FormatError`.
    static constexpr int kMaxDepth = 128;

    /// Reads one whole value into `target`. False, with `target` at its default, when the data holds nothing that fits.
    /// A tag that the writer never makes, or bytes left after the value, are a `FormatError`.
    bool Deserialize(const BinaryObjectData& data, Instance target, const Formatter& formatter = {});

    /// Sets the fields of `target` that the stored record names. Anything but a record is a `SerializationError`;
    /// damage as for `Deserialize` is a `FormatError`.
    void DeserializeTo(const BinaryObjectData& data, Instance target, const Formatter& formatter = {});

    /// Begins reading `data` piece by piece. It must outlive the reading.
    void PreDeserialize(const BinaryObjectData& data);
    void PostDeserialize() { Reset(); }
    void Reset();

    /// Reads a tag and its payload; the result is that of `Deserialize`.
    bool Read(Instance target, const Formatter& formatter);

    /// Reads what follows a record's tag.
    void ReadObject(Instance target, const Formatter& formatter);

private:
    class Reading;
    class Nesting;

    Code ReadTag() { return static_cast<Code>(ReadByte()); }
    void RequireEnd() const;
    void ReadPayload(Code code, Instance target, const Formatter& formatter);
    void ReadNumber(Code code, Instance target);
    void ReadReference(Instance target);
    void ReadList(Instance target, const Formatter& formatter);
    void ReadMap(Instance target, const Formatter& formatter);
    void ReadSurrogate(ISurrogate& surrogate, void* object);
    void Skip(Code code);

    const BinaryObjectData* _data = nullptr;
    int _depth = 0;
};

}  // namespace Varkel
