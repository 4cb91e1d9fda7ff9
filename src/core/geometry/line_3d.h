#pragma once

#include <optional>
#include <vector>

#include "core/geometry/axis.h"
#include "core/geometry/bezier_path_3d.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class Mesh;
class MeshRenderer;

/// Lays copies of a mesh end to end along a path and shows the result in its object's renderer and mesh collider.
/// The mesh's x runs along the path and its y along the path's normal. It is enabled only while a rebuild is due.
class Line3D : public Behaviour {
    VARKEL_TYPE(Line3D, Behaviour);

public:
    /// Only stored: a line always tiles.
    enum class Mode { Tile, Stretch };

    /// In the object's space. After editing it call `SetDirty` and `ReconstructImmediate`.
    BezierPath3D path;
    bool reconstructOnAwake = true;

    /// The setters rebuild in the next frame.
    Mesh* GetMesh() const;
    void SetMesh(Mesh* mesh);
    Vector3 MeshScale() const { return _meshScale; }
    /// Each component is raised to at least 0.01.
    void SetMeshScale(Vector3 scale);
    Mode TileMode() const { return _mode; }
    void SetTileMode(Mode mode);

    /// Its `mesh` is the built one.
    MeshRenderer& GetRenderer();
    /// Finds the object's renderer, or adds one.
    void EnsureInitialization();

    /// Does not enable the line.
    void SetDirty() { _isDirty = true; }
    /// Rebuilds now if the line is dirty.
    void ReconstructImmediate();

    /// Makes the path start and end level.
    void AlignEndPoints();

    /// Takes a direction of the mesh onto the path.
    static Vector3 LocalToWorld(const Axis& axis, Vector3 local) {
        return axis.forward * local.x + axis.up * local.y + axis.right * local.z;
    }

private:
    void OnCreate() override;
    void OnFrame() override { ReconstructImmediate(); }

    template <class T>
    void Change(T& field, T value);
    void Reconstruct();

    /// All that a rebuild reads besides the mesh's channels: the same again lays the same mesh.
    struct Sources {
        std::vector<BezierPath3D::Point> points;
        bool closed = false;
        BezierPath3D::NormalAlgorithmType normals{};
        bool flipNormals = false;
        Vector3 constantVector;
        unsigned meshVersion = 0;
        Vector3 meshScale;

        bool operator==(const Sources&) const = default;
    };
    Sources CurrentSources() const;

    Ref<Mesh> _mesh;
    Vector3 _meshScale = kOne;
    Mode _mode = Mode::Tile;

    Ref<MeshRenderer> _mr;
    Ref<Mesh> _output;
    /// Of the last rebuild, while `_output` is still at `_builtVersion`.
    std::optional<Sources> _built;
    unsigned _builtVersion = 0;
    bool _isDirty = true;
};

}  // namespace Varkel
