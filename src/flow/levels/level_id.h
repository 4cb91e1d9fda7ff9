#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/reflect/reflected.h"

namespace Varkel {

class ContentReader;
class Json;

/// Names a level by up to four nested indices, packed so that unsigned order is play order. An absent index reads as
/// -1; a default id has none. Known as `ALevelSet::ID`. Content writes it as a list: [world, level, subLevel].
class LevelId {
    VARKEL_RECORD(LevelId);

    /// The id of no level, which is never an entry of a set.
    static LevelId New() { return FromValue(-1); }
    static LevelId New(int world, int level = -1, int subLevel = -1, int subSubLevel = -1);
    static LevelId FromWorldLevel(int world, int level) { return New(world, level); }
    static LevelId FromValue(int32_t value);

    /// Index 0 is the world, 3 the sub-sub-level. A value beyond an index's range wraps.
    int operator[](int component) const;
    void SetComponent(int component, int value);

    /// A bit field that stores its value plus one.
    int Get(int offset, int length) const;
    void Set(int offset, int length, int value);

    int World() const { return (*this)[0]; }
    int Level() const { return (*this)[1]; }
    int SubLevel() const { return (*this)[2]; }
    void SetWorld(int value) { SetComponent(0, value); }
    void SetLevel(int value) { SetComponent(1, value); }
    void SetSubLevel(int value) { SetComponent(2, value); }

    /// How many indices are present, counted from the world.
    int Depth() const;

    int32_t Value() const { return _id; }
    void SetValue(int32_t value) { _id = value; }
    explicit operator int32_t() const { return _id; }
    std::string ToString() const { return std::to_string(_id); }

    bool operator==(const LevelId&) const = default;
    auto operator<=>(const LevelId& other) const {
        return static_cast<uint32_t>(_id) <=> static_cast<uint32_t>(other._id);
    }

    void ReadContent(const Json& json, ContentReader& reader);

private:
    int32_t _id = 0;
};

}  // namespace Varkel

template <>
struct std::hash<Varkel::LevelId> {
    size_t operator()(Varkel::LevelId id) const noexcept { return static_cast<uint32_t>(id.Value()); }
};
