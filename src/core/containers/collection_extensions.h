#pragma once

#include <algorithm>
#include <ranges>

#include "core/containers/array.h"

/// In-place operations on any random-access range.
namespace Varkel::CollectionExtensions {

/// Reverses the `length` elements that start at `index`.
void Reverse(std::ranges::random_access_range auto& elements, int index, int length) {
    if (length < 2) return;
    const int size = static_cast<int>(std::ranges::size(elements));
    CheckIndex(index, size);
    CheckIndex(length - 1, size - index);
    const auto first = std::ranges::begin(elements) + index;
    std::reverse(first, first + length);
}

void ReverseDirection(std::ranges::random_access_range auto& elements) {
    std::ranges::reverse(elements);
}

/// Rotates the elements toward higher indices, or toward lower ones for a negative `amount`.
void Shift(std::ranges::random_access_range auto& elements, int amount) {
    const auto size = std::ranges::ssize(elements);
    if (size == 0) return;
    std::ranges::rotate(elements, std::ranges::end(elements) - (amount % size + size) % size);
}

template <class T>
void Swap(T& t1, T& t2) {
    std::swap(t1, t2);
}

}  // namespace Varkel::CollectionExtensions
