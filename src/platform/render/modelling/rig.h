#pragma once

#include <map>
#include <string>

#include "platform/render/modelling/model_reader.h"

namespace Varkel {

/// The rest poses of the bones that a model may name, in the model's space.
class Rig {
public:
    /// A place in a model, and the bone that it was given by, if any.
    struct Point {
        Vector3 position = kZero;
        std::string bone;
    };

    Rig() = default;
    /// Reads the model's "rig": a template, whose objects are the bones, or a table of their positions.
    Rig(const Json& model, const ModelLibrary& library);

    /// Blames `place` when there is no such bone.
    const Matrix4& RestPose(const std::string& bone, const Json& place) const;

    /// Reads [x, y, z], "Bone" or ["Bone", x, y, z].
    Point ReadPoint(const Json& json) const;

private:
    void AddChildren(const Json& object, const Matrix4& pose, const ModelLibrary& library);

    std::map<std::string, Matrix4> _restPoses;
};

}  // namespace Varkel
