#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "level/serialization/formatter.h"
#include "platform/base/object.h"

namespace Varkel {

template <class T>
const TypeInfo& TypeOf();  // In platform/reflect/describe.h, which users of the templates below include.

/// One value in the tagged format.
struct BinaryObjectData {
    VARKEL_RECORD(BinaryObjectData);

    /// Exactly one tagged value.
    std::vector<std::uint8_t> data;
    /// The objects that the value refers to by index, in the order the writer met them.
    std::vector<Ref<Object>> targets;

    /// Writes `value` as its `type`. Throws `NullReferenceError` when it has no address.
    static BinaryObjectData From(Instance value, const Formatter& formatter = {});

    /// Writes `value` with `T` as its declared type.
    template <class T>
    static BinaryObjectData Of(const T& value) {
        return From({&TypeOf<T>(), const_cast<T*>(&value)});
    }

    /// Reads the value into `target`, replacing what it held. False when the data holds nothing that fits its type.
    bool ReadInto(Instance target, const Formatter& formatter = {}) const;

    /// Reads a new `T`: its default when the data holds nothing that fits. Ask for a `std::shared_ptr` to tell.
    template <class T>
    T GetObject() const {
        T value{};
        ReadInto({&TypeOf<T>(), &value});
        return value;
    }

    /// Sets the fields of `target` that the stored record names, and leaves its others alone.
    void UpdateValues(Instance target, const Formatter& formatter = {}) const;
};

}  // namespace Varkel
