#pragma once

#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/math/math.h"

/// The small values that a model is written in. A wrong one throws `ContentError`.
namespace Varkel::ModelValues {

/// A list of `size` numbers, or one number for all of them.
template <int size>
glm::vec<size, float> Numbers(const Json& json) {
    if (json.IsNumber()) return glm::vec<size, float>(json.AsFloat());
    if (json.Items().size() != size) json.Fail("expected " + std::to_string(size) + " numbers");
    glm::vec<size, float> numbers;
    for (int i = 0; i < size; ++i) numbers[i] = json.Items()[i].AsFloat();
    return numbers;
}

/// `Numbers` that are all above zero.
template <int size>
glm::vec<size, float> Sizes(const Json& json) {
    const auto sizes = Numbers<size>(json);
    if (!glm::all(glm::greaterThan(sizes, decltype(sizes)(0)))) json.Fail("a size must be above 0");
    return sizes;
}

template <int size>
std::vector<glm::vec<size, float>> Points(const Json& json, size_t least) {
    std::vector<glm::vec<size, float>> points;
    for (const Json& item : json.Items()) points.push_back(Numbers<size>(item));
    if (points.size() < least) json.Fail("expected at least " + std::to_string(least) + " points");
    return points;
}

/// Members of `owner` that may be left out.
float Number(const Json& owner, std::string_view key, float fallback);
Vector3 Vector(const Json& owner, std::string_view key, Vector3 fallback);
bool Flag(const Json& owner, std::string_view key);

/// A whole number from `least` to 256.
int Count(const Json& json, int least);
/// "x", "y" or "z" as 0, 1 or 2.
int Axis(const Json& json);
/// The items of a list; anything else counts as a list of one.
std::vector<const Json*> OneOrMany(const Json& json);

/// Refuses a member of `owner` that is not among the blank-separated `known` keys.
void ExpectKeys(const Json& owner, std::string_view known);

}  // namespace Varkel::ModelValues
