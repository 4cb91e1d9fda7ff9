#pragma once

#include <string_view>

#include "platform/render/modelling/rig.h"

namespace Varkel {

/// A capsule or a sphere or a box, before it is either meshed or blended.
struct RoundSolid {
    Matrix4 placement{1};
    /// As in `Lump`.
    Vector3 core = kZero;
    Vector2 radii{0};
    /// The bone that its first point was given by.
    std::string bone;
};

/// One of the keys that say what a part of a model is.
struct ShapeKind {
    std::string_view key;
    /// The further keys that it understands, blank-separated.
    std::string_view options;
    /// One of these two is set. Only round solids can be blended.
    std::vector<RoundSolid> (*readSolids)(const Json& shape, const Json& part, const Rig& rig) = nullptr;
    MeshData (*readMesh)(const Json& shape, const Json& part) = nullptr;

    /// Null when `part` has none of the keys.
    static const ShapeKind* Of(const Json& part);
};

/// Meshes a solid by itself, with the part's "sides" or as many as suit its size.
MeshData MeshOf(const RoundSolid& solid, const Json& part);

}  // namespace Varkel
