#pragma once

#include <cstdint>
#include <type_traits>

/// Flag arithmetic on enumerations. Operands of different or oversized enumerations do not compile.
namespace Varkel::EnumExtensions::EnumerationExtensions {

template <class T>
concept Flags = std::is_enum_v<T> && sizeof(T) <= sizeof(uint32_t);

template <Flags T>
constexpr T Add(T type, T value) {
    return static_cast<T>(static_cast<uint32_t>(type) | static_cast<uint32_t>(value));
}

template <Flags T>
constexpr T Remove(T type, T value) {
    return static_cast<T>(static_cast<uint32_t>(type) & ~static_cast<uint32_t>(value));
}

/// Whether every bit of `value` is set in `type`.
template <Flags T>
constexpr bool Has(T type, T value) {
    return Add(type, value) == type;
}

template <Flags T>
constexpr bool Is(T type, T value) {
    return type == value;
}

}  // namespace Varkel::EnumExtensions::EnumerationExtensions
