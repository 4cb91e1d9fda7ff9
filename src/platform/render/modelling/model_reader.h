#pragma once

#include <functional>

#include "platform/base/json.h"
#include "platform/render/mesh_data.h"

namespace Varkel {

/// How a model reaches the other content that it names.
struct ModelLibrary {
    /// The whole text, with what it extends, of a mesh or template given by path or in place.
    std::function<Json(const Json& reference)> describe;
    /// The mesh that `reference` names.
    std::function<const MeshData&(const Json& reference)> build;
};

/// Builds the mesh that `model` describes; docs/rendering.md gives the format. Throws `ContentError`.
MeshData ReadModel(const Json& model, const ModelLibrary& library);

}  // namespace Varkel
