#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/reflect/reflected.h"

namespace Varkel {

class ContentReader;
class Json;

/// The hash of the name of an animator state or parameter; 0 is none. Content writes the name.
/// It converts to and from `int`, but only an id made from a name can give that name in an error.
class AnimatorId {
    VARKEL_RECORD(AnimatorId);

    constexpr AnimatorId(int hash = 0) : _hash(hash) {}
    constexpr AnimatorId(std::string_view name) : _hash(Hash(name)) {
        for (size_t i = 0; i < name.size() && i + 1 < _name.size(); ++i) _name[i] = name[i];
    }
    template <size_t size>
    constexpr AnimatorId(const char (&name)[size]) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    constexpr operator int() const { return _hash; }

    /// For messages: the name (long ones cut short), or the number when the name is not known.
    std::string ToString() const;

    /// 0 only for the empty name.
    static constexpr int Hash(std::string_view name) {
        if (name.empty()) return 0;
        uint32_t hash = 2166136261u;
        for (char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
        return hash == 0 ? 1 : static_cast<int>(hash);
    }

    /// A name is remembered, with its place, for `ToString` and `ContentNames`.
    void ReadContent(const Json& json, ContentReader& reader);

    struct ContentName {
        std::string name;
        /// The error that names its first place in a file, should it name nothing.
        std::string mistake;
    };
    /// Marks an id as one that an animator has, as a state or a parameter.
    static void NoteDefined(int id);
    /// The ids that content has given by name while the engine runs, in the order first read, that no animator read
    /// so far has.
    static std::vector<ContentName> UndefinedContentNames();

private:
    int _hash = 0;
    std::array<char, 28> _name{};
};

}  // namespace Varkel
