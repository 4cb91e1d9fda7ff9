// The one file that pays for including the JSON library.
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/base/errors.h"
#include "platform/base/json.h"

namespace Varkel {
namespace {

/// Feeds text to the parser while noting the line of the last visible character it took.
struct LineCounter {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char& operator*() const { return *next; }
    // Compares the position alone, because the end mark made in `Build` never advances and its
    // line stays 1.
    bool operator==(const LineCounter& other) const { return next == other.next; }

    LineCounter& operator++() {
        if (*next == '\n') ++line;
        // The parser has to read past a number to find its end. In "1\n" the newline moves `line`
        // to 2 but leaves `tokenLine` at 1, where the number stands.
        if (*next > ' ') *tokenLine = line;
        ++next;
        return *this;
    }

    const char* next;
    int* tokenLine;
    int line = 1;
};

}  // namespace

/// Builds a `Json` from the parser's events.
class JsonBuilder {
public:
    explicit JsonBuilder(std::string source) : _source(std::make_shared<const std::string>(std::move(source))) {}

    Json Build(std::string_view text) {
        // Copies of the counter share the pointer to `_line`, so the events below see the current
        // line. The returned flag can be ignored: bad text leaves through the throw in
        // `parse_error`.
        nlohmann::json::sax_parse(LineCounter{text.data(), &_line}, LineCounter{text.data() + text.size(), &_line},
                                  this);
        return std::move(_root);
    }

    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(int64_t value) { return Put(value); }
    bool number_unsigned(uint64_t value) {
        // 9223372036854775807 stays whole; one more no longer fits `int64_t` and is kept as a
        // double, which may round it.
        return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Json::Object()); }
    bool start_array(size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& key) {
        // Checked when the key arrives, so the error points at the line of the second key and not
        // at its value.
        if (_open.back()->Find(key)) Fail(fmt::format("\"{}\" is given twice", key));
        _key = std::move(key);
        return true;
    }

    bool parse_error(size_t, const std::string&, const std::exception& error) {
        const std::string_view what = error.what();
        const size_t reason = what.find(" - ");
        // Keeps what follows the first " - " of the library's message, or the whole message when
        // there is none.
        Fail(fmt::format("bad JSON: {}", reason == what.npos ? what : what.substr(reason + 3)));
    }

private:
    static constexpr size_t kMaxDepth = 200;

    [[noreturn]] void Fail(const std::string& message) const {
        throw ContentError(fmt::format("{}:{}: {}", *_source, _line, message));
    }

    // Stores a value as the root, an array item or a member, and returns its address there. Source
    // and line are set before the move, so the stored value carries them.
    Json* Place(Json value) {
        value._source = _source;
        value._line = _line;
        if (_open.empty()) return &(_root = std::move(value));

        Json& parent = *_open.back();
        // Array items inherit the array's key, so an error in the 5 of {"a": [5]} names "a".
        value._key = parent.IsArray() ? parent._key : _key;
        if (parent.IsArray()) return &parent._items.emplace_back(std::move(value));
        parent._members.push_back({_key, std::move(value)});
        return &parent._members.back().value;
    }

    bool Put(Json value) { return Place(std::move(value)) != nullptr; }

    bool Open(Json container) {
        // Depth 200 is still allowed; the container that would be the 201st is refused before it
        // is stored.
        if (_open.size() == kMaxDepth) Fail("nested too deeply");
        _open.push_back(Place(std::move(container)));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    std::shared_ptr<const std::string> _source;
    Json _root;
    // Outermost first. These pointers into parent vectors stay valid because only the innermost
    // container grows; its own children are closed by then.
    std::vector<Json*> _open;
    std::string _key;
    int _line = 1;
};

Json Json::Parse(std::string_view text, std::string source) {
    return JsonBuilder(std::move(source)).Build(text);
}

}  // namespace Varkel
