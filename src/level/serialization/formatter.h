#pragma once

#include <memory>
#include <string>

#include "platform/base/ordered_map.h"
#include "platform/reflect/type_info.h"

namespace Varkel {

/// Stands in for a type in the tagged format, choosing for itself which named values are stored.
class ISurrogate {
public:
    /// Each value is of its key's `FieldType`; null ones are not stored.
    using Values = OrderedMap<std::string, std::shared_ptr<void>>;

    virtual ~ISurrogate() = default;
    virtual void Deserialize(void* object, const Values& values) = 0;
    virtual const TypeInfo& FieldType(const std::string& key) = 0;
    virtual void Serialize(const void* object, Values& values) = 0;
};

class Surrogates {
public:
    /// Throws `DuplicateKeyError` when the type has one already.
    void AddSurrogate(const TypeInfo& type, std::shared_ptr<ISurrogate> surrogate) {
        _surrogates.Add(&type, std::move(surrogate));
    }

    /// Null when the type has none.
    ISurrogate* TryGetSurrogate(const TypeInfo& type) const {
        const auto* surrogate = _surrogates.Find(&type);
        return surrogate ? surrogate->get() : nullptr;
    }

private:
    OrderedMap<const TypeInfo*, std::shared_ptr<ISurrogate>> _surrogates;
};

/// The options of one write or read.
struct Formatter {
    Surrogates surrogates;
};

}  // namespace Varkel
