#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

    void ReadContent(const Json& json, ContentReader& reader);

private:
    int _hash = 0;
    std::array<char, 28> _name{};
};

}  // namespace Varkel
