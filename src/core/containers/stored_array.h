#pragma once

// Lets an `Array` be a stored field. Include it in the .cpp that lists one.

#include "core/containers/array.h"
#include "platform/reflect/describe.h"

namespace Varkel {

template <class T>
const TypeInfo& DescribeType(TypeTag<Array<T>>) {
    TypeInfo& type = Detail::NewType<Array<T>>(TypeKind::List);
    type.element = &TypeOf<T>;
    type.list.size = [](const void* list) -> size_t { return static_cast<const Array<T>*>(list)->Length(); };
    type.list.at = [](void* list, size_t index) -> void* {
        return &Detail::As<Array<T>>(list)[static_cast<int>(index)];
    };
    type.list.resize = [](void* list, size_t size) {
        Array<T>& array = Detail::As<Array<T>>(list);
        const int length = static_cast<int>(size);
        array.Reallocate(length, std::min(length, array.Length()));
    };
    return type;
}

}  // namespace Varkel
