#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/object.h"
#include "platform/math/vector.h"

namespace Varkel {

class SceneObject;

/// Something of a scene object that a clip can key, seen as four numbers.
struct AnimatedProperty {
    /// How a relative key combines with the value beneath it.
    enum class Kind {
        Additive,
        Multiplying,
        Rotation,  ///< Held as a quaternion (x, y, z, w) and keyed in Euler degrees.
    };

    Ref<Object> owner;
    std::string name;  ///< The same for the absolute and the relative way to key it.
    Kind kind = Kind::Additive;
    std::function<Vector4()> get;
    std::function<void(Vector4)> set;

    /// Nothing when `object` has no such property.
    static std::optional<AnimatedProperty> Find(SceneObject& object, std::string_view name);

    /// Whether keys under this name are offsets from the rest pose.
    static bool IsRelative(std::string_view name);

    /// `value` with a key applied to all its components or, when `axis` is not negative, to that one.
    Vector4 Apply(Vector4 value, Vector4 key, int axis, bool relative) const;

    Vector4 Mix(Vector4 from, Vector4 to, float weight) const;
};

}  // namespace Varkel
