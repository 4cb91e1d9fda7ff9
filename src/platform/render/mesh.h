#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/assets/asset.h"
#include "platform/render/mesh_data.h"

namespace Varkel {

class ContentReader;
class Json;

namespace Gl {
class Device;
struct MeshCopy;
}  // namespace Gl

/// Triangles that renderers and colliders can share. Write its channels freely, then call `MarkChanged`; every
/// method here that changes the mesh does so by itself.
class Mesh : public Asset, public MeshData {
    VARKEL_TYPE(Mesh, Asset);

public:
    Mesh() = default;
    /// Also the way to copy a mesh: `NewOwned<Mesh>(owner, other.Data())`.
    explicit Mesh(MeshData data) : MeshData(std::move(data)) {}

    const MeshData& Data() const { return *this; }
    void SetData(MeshData data);

    /// Makes the bounds and what is drawn follow the channels.
    void MarkChanged();
    /// Grows with every change.
    unsigned Version() const { return _version; }

    /// Removes vertices, triangles and blend shapes, but keeps the bind poses.
    void Clear();
    /// Adds sub-meshes as far as needed.
    void SetTriangles(std::span<const int> indices, int subMesh = 0);

    const Bounds& GetBounds() const;
    /// Holds until the next change.
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }
    void RecalculateBounds() { MarkChanged(); }
    void RecalculateNormals();
    void RecalculateTangents();

    bool HasBone(int bone) const { return bone >= 0 && bone < std::ssize(bindPoses); }
    /// For each bone, the box in its own space round the vertices that it moves, if there are any.
    const std::vector<std::optional<Bounds>>& BoneBounds() const;
    /// -1 without such a shape.
    int GetBlendShapeIndex(std::string_view name) const;

    void ReadContent(const Json& json, ContentReader& reader);

protected:
    void OnCloned(const Asset& original) override;
    void Dispose() override;

private:
    friend class Gl::Device;

    unsigned _version = 1;
    mutable std::optional<Bounds> _bounds;
    mutable std::vector<std::optional<Bounds>> _boneBounds;
    mutable std::shared_ptr<Gl::MeshCopy> _copy;
};

}  // namespace Varkel
