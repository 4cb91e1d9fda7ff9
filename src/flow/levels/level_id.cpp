/*
 * Packs four indices into 32 bits, the world in the highest bits, so that comparing the packed
 * values as unsigned compares world first, then level and so on. A field holds its index plus one,
 * which leaves zero for an absent index and sorts a parent before its children. Get and Set do the
 * shifting, and the component methods find their field through FieldOf.
 */
#include "flow/levels/level_id.h"

#include "platform/base/json.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

struct BitField {
    int offset;
    int length;
};

constexpr int kMaxDepth = 4;
// Offset and length by component. With the added one, the largest indices are 254, 16382, 62 and
// 14. World 0, level 0 packs as (1 << 24) + (1 << 10), or 16778240.
constexpr std::array<BitField, kMaxDepth> kComponents{{{24, 8}, {10, 14}, {4, 6}, {0, 4}}};

BitField FieldOf(int component) {
    if (component < 0 || component >= kMaxDepth) throw IndexOutOfRangeError("A level id has four components.");
    return kComponents[component];
}

uint32_t Mask(int length) {
    // The 64-bit one keeps the shift defined even for a length of 32.
    return static_cast<uint32_t>((uint64_t{1} << length) - 1);
}

}  // namespace

VARKEL_FIELDS(LevelId, _id);

LevelId LevelId::New(int world, int level, int subLevel, int subSubLevel) {
    LevelId id;
    int component = 0;
    for (const int value : {world, level, subLevel, subSubLevel}) id.SetComponent(component++, value);
    return id;
}

LevelId LevelId::FromValue(int32_t value) {
    LevelId id;
    id._id = value;
    return id;
}

int LevelId::operator[](int component) const {
    const auto [offset, length] = FieldOf(component);
    return Get(offset, length);
}

void LevelId::SetComponent(int component, int value) {
    const auto [offset, length] = FieldOf(component);
    Set(offset, length, value);
}

int LevelId::Get(int offset, int length) const {
    // An empty field gives 0 - 1 in unsigned arithmetic, which converts to -1.
    return static_cast<int>((static_cast<uint32_t>(_id) >> offset & Mask(length)) - 1);
}

void LevelId::Set(int offset, int length, int value) {
    const uint32_t others = static_cast<uint32_t>(_id) & ~(Mask(length) << offset);
    _id = static_cast<int32_t>(others | ((static_cast<uint32_t>(value) + 1) & Mask(length)) << offset);
}

// Stops at the first gap, so an id with a world and a sub-level but no level has depth 1.
int LevelId::Depth() const {
    int depth = 0;
    while (depth < kMaxDepth && (*this)[depth] >= 0) ++depth;
    return depth;
}

void LevelId::ReadContent(const Json& json, ContentReader&) {
    if (json.Items().size() > kMaxDepth) json.Fail("a level id has at most four indices");
    _id = 0;
    int component = 0;
    for (const Json& index : json.Items()) {
        SetComponent(component, index.AsInt());
        // Reading the index back reveals a wrap: world 255 is stored as 256 & 255, or 0, and reads
        // as -1. A written -1 passes as an absent index.
        if ((*this)[component++] != index.AsInt()) index.Fail("the index is out of range");
    }
}

}  // namespace Varkel
