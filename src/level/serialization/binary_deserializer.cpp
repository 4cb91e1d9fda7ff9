/*
 * Turns tagged bytes back into values of reflected types. `Read` takes a tag, resets the target
 * and compares the tag with the target's kind. It then decodes the payload, recursing for elements
 * and fields, or skips it so that the next value starts at the right byte. The current data,
 * position and depth live in the reader, so one instance serves one read at a time. Whole-value
 * calls clean up after themselves, while piecewise reading runs from `PreDeserialize` to
 * `PostDeserialize`.
 */
#include "level/serialization/binary_deserializer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/scene/engine.h"

namespace Varkel {

namespace {

using Code = BinarySerializationBase::Code;

bool IsNumber(Code code) {
    // Relies on the numeric tags being consecutive, from 1 to 6.
    return code >= Code::Byte && code <= Code::Double;
}

/// Whether a value with this tag means anything to a field of this type.
bool Fits(Code code, const TypeInfo& type) {
    switch (type.kind) {
        case TypeKind::String: return code == Code::String;
        case TypeKind::List: return code == Code::Array;
        case TypeKind::Map: return code == Code::Dictionary;
        case TypeKind::ObjectRef: return code == Code::EngineObject;
        case TypeKind::Record:
        case TypeKind::Opaque: return code == Code::Object;
        // The tag is that of the element itself. A null tag fits no type, so a nullable then stays
        // as the reset left it.
        case TypeKind::Nullable: return Fits(code, type.element());
        default: return IsNumber(code);
    }
}

bool CanBeNone(const TypeInfo& type) {
    return type.kind == TypeKind::String || type.kind == TypeKind::Nullable || type.kind == TypeKind::ObjectRef;
}

/// Objects cannot be made again in place; whoever reads one hands in a new one.
void SetDefault(Instance target) {
    if (target.type->reset) target.type->reset(target.address);
}

std::shared_ptr<void> NewInstance(const TypeInfo& type) {
    if (!type.create) throw InvalidOperationError("Cannot create a " + type.fullName + ".");
    return type.create();
}

std::int64_t Truncate(double real) {
    constexpr double kLimit = 0x1p63;
    // Casting a double outside the range is undefined in C++. Such values, infinities and NaN all
    // give the minimum, while 2.9 gives 2 and -2.9 gives -2.
    return std::abs(real) < kLimit ? static_cast<std::int64_t>(real) : std::numeric_limits<std::int64_t>::min();
}

template <class T>
void Store(Instance target, T value) {
    // Copies as many bytes as `T` has, so the caller must pick a type exactly as wide as the
    // field.
    std::memcpy(target.address, &value, sizeof value);
}

/// Whole numbers keep their low bits.
void Convert(Instance target, std::int64_t whole, double real) {
    switch (target.type->kind) {
        case TypeKind::Bool: return Store(target, static_cast<std::uint8_t>(whole) != 0);
        // A stored 300 becomes 44, its low eight bits.
        case TypeKind::Byte: return Store(target, static_cast<std::uint8_t>(whole));
        case TypeKind::Int16:
        // Signedness does not matter to the bits: -1 reads as 65535 from an unsigned field.
        case TypeKind::UInt16: return Store(target, static_cast<std::int16_t>(whole));
        case TypeKind::Int64:
        case TypeKind::UInt64: return Store(target, whole);
        case TypeKind::Float: return Store(target, static_cast<float>(real));
        case TypeKind::Double: return Store(target, real);
        // Writes four bytes, so a numeric kind of another width needs a case of its own.
        default: return Store(target, static_cast<std::int32_t>(whole));
    }
}

}  // namespace

/// Leaves the reader clean however a read ends.
class BinaryDeserializer::Reading {
public:
    Reading(BinaryDeserializer& reader, const BinaryObjectData& data) : _reader(reader) { reader.PreDeserialize(data); }
    ~Reading() { _reader.Reset(); }

private:
    BinaryDeserializer& _reader;
};

/// One level of recursion.
class BinaryDeserializer::Nesting {
public:
    explicit Nesting(int& depth) : _depth(depth) {
        // Thrown before the increment, because no destructor runs for an object whose constructor
        // throws and the depth would stay one too high.
        if (depth == kMaxDepth) throw FormatError("The data is nested too deeply.");
        ++depth;
    }
    ~Nesting() { --_depth; }

private:
    int& _depth;
};

BinaryDeserializer& BinaryDeserializer::GetInstance() {
    return Engine::Get<BinaryDeserializer>();
}

bool BinaryDeserializer::Deserialize(const BinaryObjectData& data, Instance target, const Formatter& formatter) {
    const Reading reading(*this, data);
    const bool fits = Read(target, formatter);
    // A value that does not fit has been skipped in full, so this check holds for it too.
    RequireEnd();
    return fits;
}

void BinaryDeserializer::DeserializeTo(const BinaryObjectData& data, Instance target, const Formatter& formatter) {
    const Reading reading(*this, data);
    if (ReadTag() != Code::Object) {
        throw SerializationError(
            "Specified data is not an object. DeserializeTo method only works when data is an object.");
    }
    // Goes past `Read`, which would reset the target and lose the fields that the data does not
    // name.
    ReadObject(target, formatter);
    RequireEnd();
}

void BinaryDeserializer::RequireEnd() const {
    if (static_cast<std::size_t>(Position()) != _data->data.size())
        throw FormatError("The data goes on after the value it holds.");
}

void BinaryDeserializer::PreDeserialize(const BinaryObjectData& data) {
    _data = &data;
    Open(data.data);
}

void BinaryDeserializer::Reset() {
    // The depth needs no reset, since each `Nesting` undoes its own step even when an exception
    // passes through.
    _data = nullptr;
    Open({});
}

bool BinaryDeserializer::Read(Instance target, const Formatter& formatter) {
    const Nesting nesting(_depth);
    const Code code = ReadTag();
    // Comes before the check, so that a mismatch or a null leaves the default and not the old
    // value.
    SetDefault(target);
    if (!Fits(code, *target.type)) {
        Skip(code);
        return false;
    }
    ReadPayload(code, target, formatter);
    return true;
}

void BinaryDeserializer::ReadObject(Instance target, const Formatter& formatter) {
    if (ISurrogate* surrogate = formatter.surrogates.TryGetSurrogate(*target.type)) {
        return ReadSurrogate(*surrogate, target.address);
    }
    const Fields* fields = TryGetFields(*target.type);
    // The tag has been read already, so `Skip` is told what it was.
    if (!fields) return Skip(Code::Object);

    for (std::size_t left = ReadCount(); left > 0; --left) {
        const std::string name = ReadString();
        // Searched from the back, so among fields of one name the last in `FindFields` order gets
        // the value: a public one before a private one, and in each half a base's before a derived
        // type's.
        const auto field = std::find_if(fields->rbegin(), fields->rend(), [&](auto* f) { return f->name == name; });
        if (field == fields->rend()) {
            Skip(ReadTag());
        } else {
            // The result is ignored on purpose: a field whose stored value no longer fits just
            // keeps its default.
            Read((*field)->Of(target.address), formatter);
        }
    }
    // Runs when all stored fields are in place, and not for objects that a surrogate filled.
    if (target.type->afterRead) target.type->afterRead(target.address);
}

void BinaryDeserializer::ReadPayload(Code code, Instance target, const Formatter& formatter) {
    const TypeInfo& type = *target.type;
    switch (type.kind) {
        case TypeKind::String: *static_cast<std::string*>(target.address) = ReadString(); break;
        case TypeKind::List: ReadList(target, formatter); break;
        case TypeKind::Map: ReadMap(target, formatter); break;
        case TypeKind::ObjectRef: ReadReference(target); break;
        case TypeKind::Record:
        case TypeKind::Opaque: ReadObject(target, formatter); break;
        case TypeKind::Nullable:
            // Passes the same tag on, since the data has no second one for the element.
            ReadPayload(code, type.nullable.emplace(target.address, type.element()), formatter);
            break;
        default: ReadNumber(code, target); break;
    }
}

void BinaryDeserializer::ReadNumber(Code code, Instance target) {
    // Saves keep integers in floats by their bits, and widening would alter those that look like a signalling NaN.
    if (code == Code::Single && target.type->kind == TypeKind::Float) return Store(target, ReadInt32());

    if (code == Code::Single || code == Code::Double) {
        const double real = code == Code::Single ? ReadSingle() : ReadDouble();
        // A stored 2.5 becomes 2 in an integer field and stays 2.5 in a float.
        return Convert(target, Truncate(real), real);
    }
    const std::int64_t whole = code == Code::Byte    ? ReadByte()
                               : code == Code::Int16 ? ReadInt16()
                               : code == Code::Int32 ? ReadInt32()
                                                     : ReadInt64();
    Convert(target, whole, static_cast<double>(whole));
}

void BinaryDeserializer::ReadReference(Instance target) {
    // As an unsigned number a negative index is huge, -1 being 4294967295, so one comparison below
    // catches both ends.
    const auto index = static_cast<std::uint32_t>(Read7BitEncodedInt());
    if (_data->targets.empty()) throw NullReferenceError("The data refers to an object but comes without any.");
    if (index >= _data->targets.size()) throw ArgumentOutOfRangeError("The data refers to an object beyond its list.");

    const Object* object = _data->targets[index].Get();
    // A missing object or one of another type leaves the reference at its default, yet the value
    // still counts as fitting.
    if (object && target.type->accepts(object)) *static_cast<ObjectId*>(target.address) = object->Id();
}

void BinaryDeserializer::ReadList(Instance target, const Formatter& formatter) {
    const auto& list = target.type->list;
    const std::size_t count = ReadCount();
    for (std::size_t i = 0; i < count; ++i) {
        list.resize(target.address, i + 1);  // One at a time, so that only elements that are really there cost memory.
        // Resizing may not make room. If three elements are stored and the list stays at two, the
        // third is skipped to keep the following bytes in step.
        if (i < list.size(target.address)) {
            Read({&target.type->element(), list.at(target.address, i)}, formatter);
        } else {
            Skip(ReadTag());
        }
    }
}

void BinaryDeserializer::ReadMap(Instance target, const Formatter& formatter) {
    const TypeInfo& type = *target.type;
    const std::shared_ptr<void> key = NewInstance(type.key());
    for (std::size_t left = ReadCount(); left > 0; --left) {
        // A key of another kind, such as a number, falls back to its default and the entry is
        // kept.
        if (!Read({&type.key(), key.get()}, formatter) && CanBeNone(type.key())) {
            throw ArgumentNullError("A stored dictionary has an entry without a key.");
        }
        // The value is decoded in place, at the address that `add` gives for the key.
        Read({&type.element(), type.map.add(target.address, key.get())}, formatter);
    }
}

void BinaryDeserializer::ReadSurrogate(ISurrogate& surrogate, void* object) {
    ISurrogate::Values values;
    for (std::size_t left = ReadCount(); left > 0; --left) {
        const std::string name = ReadString();
        const TypeInfo& type = surrogate.FieldType(name);
        // The map owns each new instance before it is filled. A repeated name replaces the earlier
        // value, and the caller's formatter is not passed on.
        Read({&type, (values[name] = NewInstance(type)).get()}, {});
    }
    surrogate.Deserialize(object, values);
}

void BinaryDeserializer::Skip(Code code) {
    // Skipping recurses too, so unwanted data counts towards the same depth limit.
    const Nesting nesting(_depth);
    switch (code) {
        case Code::Null: break;
        case Code::Byte: ReadByte(); break;
        case Code::Int16: ReadInt16(); break;
        case Code::Int32:
        // Only the width matters here, so real numbers are skipped as integers of equal size.
        case Code::Single: ReadInt32(); break;
        case Code::Int64:
        case Code::Double: ReadInt64(); break;
        case Code::String: ReadString(); break;
        case Code::EngineObject: Read7BitEncodedInt(); break;
        case Code::Array:
        case Code::Object:
        case Code::Dictionary:
            for (std::size_t left = ReadCount(); left > 0; --left) {
                // Field names carry no tag, but dictionary keys do. Two entries of a dictionary
                // are therefore four tagged values, and two fields are two names and two tagged
                // values.
                if (code == Code::Object) ReadString();
                if (code == Code::Dictionary) Skip(ReadTag());
                Skip(ReadTag());
            }
            break;
        // No payload has been read yet, so the tag is the byte just before the position.
        default:
            // The writer never makes one, so the bytes around it cannot be trusted either.
            throw FormatError(fmt::format("Unknown tag {:#04x} at byte {}.", static_cast<int>(code), Position() - 1));
    }
}

}  // namespace Varkel
