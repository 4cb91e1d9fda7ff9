#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Varkel {

struct JsonMember;

/// A JSON value that keeps its members in order and remembers where it was read, so that errors can point there.
/// Reading it as the wrong kind throws a `ContentError` that names the place.
class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object();

    /// Throws `ContentError` for malformed text, a repeated key or absurd nesting. `source` names the text in errors.
    static Json Parse(std::string_view text, std::string source = "json");

    /// The value as one line of text.
    std::string Dump() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool AsBool() const;
    /// A number, or one of the texts "Infinity" and "-Infinity".
    double AsDouble() const;
    float AsFloat() const;
    /// A whole number.
    int64_t AsInt64() const;
    int AsInt() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    const std::vector<JsonMember>& Members() const;

    /// The member called `key`, or null. Anything but an object has no members.
    const Json* Find(std::string_view key) const;
    /// The member called `key`, which must be there.
    const Json& At(std::string_view key) const;

    /// Adds or replaces a member of an object.
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    /// Appends to an array.
    void Add(Json item);

    /// Lays `overrides` over this value: objects merge member by member, anything else replaces what was there.
    void Merge(const Json& overrides);

    /// The name of the text this value came from; empty for one made in code.
    const std::string& Source() const;
    /// Makes errors about this value point at `other`; for values derived from content.
    Json& PlaceAt(const Json& other);

    /// Throws a `ContentError` reading "source:line: "key": message".
    [[noreturn]] void Fail(std::string_view message) const;
    /// The text of that error, for one that is found later.
    std::string Mistake(std::string_view message) const;

private:
    friend class JsonBuilder;

    void Expect(Kind kind) const;

    Kind _kind = Kind::Null;
    int _line = 0;
    bool _isWhole = false;  // `_whole` is exact, which `_number` is not beyond 2^53.
    int64_t _whole = 0;
    double _number = 0;
    std::string _string;
    std::vector<Json> _items;
    std::vector<JsonMember> _members;
    std::string _key;  // Of the nearest enclosing member.
    std::shared_ptr<const std::string> _source;
};

struct JsonMember {
    std::string key;
    Json value;
};

}  // namespace Varkel
