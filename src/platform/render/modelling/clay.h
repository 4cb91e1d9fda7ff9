#pragma once

#include <span>

#include "platform/render/mesh_data.h"

namespace Varkel {

/// One lump of a smooth surface: a box, or the line from -y to +y, grown by a radius.
struct Lump {
    Matrix4 placement{1};
    /// Half the size of the core: only y for a capsule, nothing for a sphere.
    Vector3 core{0};
    float bottomRadius = 0;
    float topRadius = 0;
    /// Consecutive lumps of one strand join without swelling, like the bones of a finger.
    int strand = 0;
    /// The width of the fillet between this strand and what came before it.
    float smooth = 0;
    /// Blends with the body but not with other strands that are apart, so fingers get no webs.
    bool apart = false;
    /// Carves instead of adding.
    bool subtract = false;
    Color color = kWhite;
    /// -1 for none.
    int bone = -1;
    int subMesh = 0;
};

/// Wraps the lumps in one closed skin with edges about `cell` long (0 suits the thinnest lump). Each vertex takes its
/// colour and bone weights from the lumps nearest to it.
MeshData BlendLumps(std::span<const Lump> lumps, float cell);

/// The triangles of `skin` that mostly follow one of `bones`, with the openings capped.
MeshData CutPiece(const MeshData& skin, std::span<const int> bones);

}  // namespace Varkel
