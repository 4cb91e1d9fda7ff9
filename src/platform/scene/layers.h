#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/reflect/reflected.h"

namespace Varkel {

class ContentReader;
class Json;

/// One of the 32 layers an object can be on. Content writes its name.
struct Layer {
    VARKEL_RECORD(Layer);

    Layer(int index = 0) : index(index) {}
    operator int() const { return index; }
    void ReadContent(const Json& json, ContentReader& reader);

    int index;
};

/// A set of layers, one bit each. Content writes a name, a list of names, or "Everything".
struct LayerMask {
    VARKEL_RECORD(LayerMask);

    constexpr LayerMask(int bits = 0) : bits(bits) {}
    constexpr operator int() const { return bits; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1); }
    void ReadContent(const Json& json, ContentReader& reader);

    int bits;
};

inline constexpr LayerMask kAllLayers = ~0;

/// The layers' names and which of them collide, in 3D and 2D alike, from assets/layers.json.
class Layers {
public:
    static constexpr int kCount = 32;

    Layers();

    /// -1 for an unknown name.
    static int Find(std::string_view name);
    /// Throws for an unknown name.
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    static const std::string& Name(int layer);

    static bool Collide(int a, int b) { return CollisionMask(a).Contains(b); }
    /// The layers that `layer` collides with.
    static LayerMask CollisionMask(int layer);

private:
    int IndexOf(std::string_view name) const;
    void Separate(int a, int b);
    void ReadRules(int layer, const Json& rules);

    std::array<std::string, kCount> _names;
    std::array<LayerMask, kCount> _collisions;
};

}  // namespace Varkel
