#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/reflect/reflected.h"

namespace Varkel {

class SceneObject;
class Transform;

/// A local placement under a decoration.
struct DecorationTransformInfo {
    VARKEL_RECORD(DecorationTransformInfo);

    DecorationTransformInfo() = default;
    DecorationTransformInfo(Vector3 position, Quaternion rotation, Vector3 scale)
        : position(position), rotation(rotation), scale(scale) {}

    /// Zero, identity and one, as a default-made one is.
    static DecorationTransformInfo NewEmptyData() { return {kZero, kIdentity, kOne}; }

    /// A new root object with this placement, to be put under a parent keeping it.
    Transform& CreateTransform(std::string name) const;
    void UpdateTransform(Transform& transform) const;
    void SetByTransform(const Transform& transform);

    Vector3 position = kZero;
    Quaternion rotation = kIdentity;
    Vector3 scale = kOne;
};

/// One look placed in a decoration. Also known as `DecorationComponent::Node`.
struct DecorationNode {
    VARKEL_RECORD(DecorationNode);

    Quaternion Rotation() const { return transformInfo.rotation; }
    void SetRotation(Quaternion rotation) { transformInfo.rotation = rotation; }

    static std::vector<DecorationNode> NewEmptyData() { return {}; }

    DecorationTransformInfo transformInfo;
    /// The look's key in the visual set.
    int decorId = 0;
    /// The material's key in the visual set.
    int materialId = 0;
    Color32 color{255, 255, 255, 255};
    bool flipX = false;
    bool flipY = false;
    bool receiveShadows = false;
};

}  // namespace Varkel
