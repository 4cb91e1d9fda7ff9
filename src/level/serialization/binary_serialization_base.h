#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/reflect/type_info.h"

namespace Varkel {

/// What the writer and the reader of the tagged format agree on. docs/levels.md describes the format.
class BinarySerializationBase {
public:
    /// The byte that opens every value.
    enum class Code : std::uint8_t {
        Null = 0,
        Byte = 1,
        Int16 = 2,
        Int32 = 3,
        Int64 = 4,
        Single = 5,
        Double = 6,
        String = 10,
        Array = 15,
        Object = 20,
        EngineObject = 21,
        Dictionary = 22,
    };

    using Fields = std::vector<const FieldInfo*>;

    /// A record's stored fields as they are written: the private ones and then the public ones, in each half a
    /// derived type's before its base's.
    static Fields FindFields(const TypeInfo& type);

    /// False for a type that is written as null whatever it holds.
    static bool IsStorable(const TypeInfo& type);

    /// `FindFields`, remembered. Null for anything but a storable record.
    const Fields* TryGetFields(const TypeInfo& type);

private:
    std::unordered_map<const TypeInfo*, Fields> _fieldCache;
};

}  // namespace Varkel
