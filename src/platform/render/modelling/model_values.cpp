/*
 * Turns JSON members into checked numbers, vectors, flags and lists for the readers of rigs,
 * shapes and parts. A misfit is reported through `Fail` on the value concerned, so the error
 * points at its place in the text.
 */
#include "platform/render/modelling/model_values.h"

#include <fmt/core.h>

namespace Varkel::ModelValues {

float Number(const Json& owner, std::string_view key, float fallback) {
    // The fallback stands in for a missing member, not for one of the wrong kind.
    const Json* member = owner.Find(key);
    return member ? member->AsFloat() : fallback;
}

Vector3 Vector(const Json& owner, std::string_view key, Vector3 fallback) {
    const Json* member = owner.Find(key);
    return member ? Numbers<3>(*member) : fallback;
}

bool Flag(const Json& owner, std::string_view key) {
    const Json* member = owner.Find(key);
    return member && member->AsBool();
}

int Count(const Json& json, int least) {
    constexpr int kMost = 256;
    const int count = json.AsInt();
    if (count < least || count > kMost) json.Fail(fmt::format("expected a whole number from {} to {}", least, kMost));
    return count;
}

int Axis(const Json& json) {
    const std::string& name = json.AsString();
    if (name != "x" && name != "y" && name != "z") json.Fail(R"(expected "x", "y" or "z")");
    // The letters are consecutive, so "z" gives 2.
    return name[0] - 'x';
}

std::vector<const Json*> OneOrMany(const Json& json) {
    // The pointers lead into `json`, which must outlive the list.
    if (!json.IsArray()) return {&json};
    std::vector<const Json*> items;
    for (const Json& item : json.Items()) items.push_back(&item);
    return items;
}

void ExpectKeys(const Json& owner, std::string_view known) {
    // Blanks on both sides make whole words match: "rot" does not pass for "rotation".
    const std::string padded = fmt::format(" {} ", known);
    for (const JsonMember& member : owner.Members()) {
        if (padded.find(" " + member.key + " ") != std::string::npos) continue;
        member.value.Fail(fmt::format("unknown field; known here: {}", known));
    }
}

}  // namespace Varkel::ModelValues
