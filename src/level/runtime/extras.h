#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/value.h"

namespace Varkel {

/// What a level's shared object is filed under: a text or a class.
class ExtraKey {
public:
    ExtraKey(const char* name) : _name(name) {}
    ExtraKey(std::string name) : _name(std::move(name)) {}
    ExtraKey(std::string_view name) : _name(name) {}
    ExtraKey(const TypeInfo& type) : _type(&type) {}

    bool operator==(const ExtraKey&) const = default;

private:
    std::string _name;
    const TypeInfo* _type = nullptr;
};

/// Shared objects in the order they were filed. Each is an `Object`, found as any class or interface it has while it
/// lives, or a boxed `std::shared_ptr` to a plain record, found as exactly that record.
using Extras = std::vector<std::pair<ExtraKey, Value>>;

/// What `extra` holds as a `T`, or null.
template <class T>
T* ExtraAs(const Value& extra) {
    if (const auto* record = extra.TryUnbox<std::shared_ptr<T>>()) return record->get();
    if constexpr (std::is_class_v<T>) return extra.TryObject<T>();
    return nullptr;
}

}  // namespace Varkel
