/*
 * Hashes property names into integer ids, at compile time where the name is constant, and keeps a
 * list of values under those ids. Each setter goes through `Slot` and writes either the vector or
 * the texture of one entry; floats and colours are stored as vectors too. Lookups compare ids
 * alone, as the names themselves are not kept.
 */
#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/object.h"
#include "platform/math/math.h"

namespace Varkel {

class Texture;

/// Names a value of a material or a compute program. Pass the name itself, or keep `PropertyToId` of it.
struct PropertyId {
    constexpr PropertyId(int id = 0) : id(id) {}
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    constexpr PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    constexpr PropertyId(std::string_view name) {
        // This is 32-bit FNV-1a. The arithmetic is unsigned, so overflow wraps, and the cast to
        // `uint8_t` gives letters beyond ASCII the same id whether `char` is signed or not. Two
        // names with equal hashes count as one property.
        uint32_t hash = 2166136261;
        for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619;
        id = static_cast<int>(hash);
    }

    bool operator==(const PropertyId&) const = default;

    int id = 0;
};

constexpr int PropertyToId(std::string_view name) {
    return PropertyId(name).id;
}

inline constexpr PropertyId kColorProperty = "_Color";
inline constexpr PropertyId kEmissionProperty = "_EmissionColor";
inline constexpr PropertyId kMainTextureProperty = "_MainTex";

/// Values by name. Given to a renderer or a single draw, its "_Color", "_EmissionColor" and "_MainTex" replace the
/// material's.
class MaterialPropertyBlock {
public:
    // Fills all four components, so 0.5 is stored as (0.5, 0.5, 0.5, 0.5) and `GetFloat` needs
    // only x.
    void SetFloat(PropertyId property, float value) { SetVector(property, Vector4(value)); }
    void SetColor(PropertyId property, Color value) { SetVector(property, value.ToVector4()); }
    void SetVector(PropertyId property, Vector4 value) { Slot(property).vector = value; }
    void SetTexture(PropertyId property, Ref<Texture> value) { Slot(property).texture = value; }

    float GetFloat(PropertyId property) const { return GetVector(property).x; }
    Color GetColor(PropertyId property, Color fallback = kClear) const;
    Vector4 GetVector(PropertyId property, Vector4 fallback = Vector4(0)) const;
    Texture* GetTexture(PropertyId property, Texture* fallback = nullptr) const;

    // Also true for a property that was given only a texture, since vector and texture share one
    // entry.
    bool Has(PropertyId property) const { return Find(property) != nullptr; }
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        PropertyId property;
        Vector4 vector{0};
        Ref<Texture> texture;
    };

    const Entry* Find(PropertyId property) const;
    Entry& Slot(PropertyId property);

    std::vector<Entry> _entries;
};

}  // namespace Varkel
