/*
 * Holds one JSON value of any kind, builds and edits it, writes it out as text and reads it back
 * as C++ types. The checked readers go through Expect, and a mismatch goes on through Fail and
 * Mistake to a ContentError that names the place the value came from. Object members sit in a
 * vector, so they keep their insertion order and are looked up by linear search.
 */
#include "platform/base/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/errors.h"

namespace Varkel {
namespace {

const char* Describe(Json::Kind kind) {
    // Indexed by the numeric value of the kind, so the order here has to follow the enumerators.
    static constexpr const char* kNames[] = {"null", "true or false", "a number", "a text", "a list", "an object"};
    return kNames[static_cast<int>(kind)];
}

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    // Unsigned, because with a signed char the bytes of non-ASCII UTF-8 would be negative, fall
    // below the space and be escaped one by one.
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c < ' ' ? fmt::format("\\u{:04x}", c) : std::string(1, c);
    }
    return quoted + '"';
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _kind(Kind::Bool), _whole(value) {}
Json::Json(int value) : Json(int64_t{value}) {}
// Both forms are kept: a double cannot hold every whole number beyond 2^53, so Dump and AsInt64
// use the exact one.
Json::Json(int64_t value) : _kind(Kind::Number), _isWhole(true), _whole(value), _number(static_cast<double>(value)) {}
// By way of its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(std::strtod(fmt::format("{}", value).c_str(), nullptr)) {}
Json::Json(double value) : _kind(Kind::Number), _number(value) {}
Json::Json(std::string value) : _kind(Kind::String), _string(std::move(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
    Json json;
    json._kind = Kind::Array;
    json._items = std::move(items);
    return json;
}

Json Json::Object() {
    Json json;
    json._kind = Kind::Object;
    return json;
}

std::string Json::Dump() const {
    std::string inside;
    for (const Json& item : _items) inside += item.Dump() + ',';
    for (const auto& [key, value] : _members) inside += Quote(key) + ':' + value.Dump() + ',';
    // Each child appended a comma; the last is dropped, so "1,2," becomes "1,2" and an empty list
    // stays "[]".
    if (!inside.empty()) inside.pop_back();

    switch (_kind) {
        case Kind::Null: break;
        case Kind::Bool: return _whole ? "true" : "false";
        case Kind::Number:
            if (_isWhole) return std::to_string(_whole);
            // JSON has no literal for infinity or not-a-number.
            return std::isfinite(_number) ? fmt::format("{}", _number) : "null";
        case Kind::String: return Quote(_string);
        case Kind::Array: return '[' + inside + ']';
        case Kind::Object: return '{' + inside + '}';
    }
    return "null";
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return _whole != 0;
}

double Json::AsDouble() const {
    // Infinities arrive as texts, so they are matched before the kind is checked.
    if (_string == "Infinity") return std::numeric_limits<double>::infinity();
    if (_string == "-Infinity") return -std::numeric_limits<double>::infinity();
    // Not-a-number is what a failed sum gives, not a value that anyone means to write down.
    if (_string == "NaN") Fail("\"NaN\" is not a number");
    Expect(Kind::Number);
    return _number;
}

float Json::AsFloat() const {
    const double number = AsDouble();
    // An infinity passes through, but a finite 1e39 is refused, since it has no float to convert
    // to.
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
    return static_cast<float>(number);
}

int64_t Json::AsInt64() const {
    Expect(Kind::Number);
    if (_isWhole) return _whole;
    // 3.0 gives 3, while 2.5 fails. Not-a-number fails too, as it differs from itself, and the
    // bound keeps the cast below within range.
    if (_number != std::floor(_number) || std::abs(_number) >= 0x1p63) Fail("expected a whole number");
    return static_cast<int64_t>(_number);
}

int Json::AsInt() const {
    const int64_t number = AsInt64();
    if (!std::in_range<int>(number)) Fail("the number is too large");
    return static_cast<int>(number);
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return _string;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return _items;
}

const std::vector<JsonMember>& Json::Members() const {
    Expect(Kind::Object);
    return _members;
}

const Json* Json::Find(std::string_view key) const {
    // A value that is not an object has no members, so the answer is null rather than an error.
    const auto found = std::ranges::find(_members, key, &JsonMember::key);
    return found == _members.end() ? nullptr : &found->value;
}

const Json& Json::At(std::string_view key) const {
    Expect(Kind::Object);
    const Json* value = Find(key);
    if (!value) Fail(fmt::format("\"{}\" is missing", key));
    return *value;
}

Json& Json::Set(std::string_view key, Json value) {
    Expect(Kind::Object);
    if (const Json* old = Find(key)) return const_cast<Json&>(*old) = std::move(value);
    // Appending may move the members, so references from earlier calls do not survive it.
    _members.push_back({std::string(key), std::move(value)});
    return _members.back().value;
}

void Json::Remove(std::string_view key) {
    std::erase_if(_members, [&](const JsonMember& member) { return member.key == key; });
}

void Json::Add(Json item) {
    Expect(Kind::Array);
    _items.push_back(std::move(item));
}

void Json::Merge(const Json& overrides) {
    // Only two objects merge key by key; a list is replaced whole. {"a":1,"b":{"c":2}} with
    // {"b":{"d":3}} gives {"a":1,"b":{"c":2,"d":3}}. A new key starts as null, which this branch
    // then overwrites.
    if (!IsObject() || !overrides.IsObject()) {
        *this = overrides;
        return;
    }
    for (const auto& [key, value] : overrides._members) {
        const Json* old = Find(key);
        (old ? const_cast<Json&>(*old) : Set(key, {})).Merge(value);
    }
}

const std::string& Json::Source() const {
    static const std::string none;
    return _source ? *_source : none;
}

Json& Json::PlaceAt(const Json& other) {
    _source = other._source;
    _line = other._line;
    _key = other._key;
    return *this;
}

void Json::Fail(std::string_view message) const {
    throw ContentError(Mistake(message));
}

std::string Json::Mistake(std::string_view message) const {
    const std::string place = _source ? fmt::format("{}:{}: ", *_source, _line) : "";
    return place + (_key.empty() ? "" : Quote(_key) + ": ") + std::string(message);
}

void Json::Expect(Kind kind) const {
    if (_kind != kind) Fail(fmt::format("expected {}, found {}", Describe(kind), Describe(_kind)));
}

}  // namespace Varkel
