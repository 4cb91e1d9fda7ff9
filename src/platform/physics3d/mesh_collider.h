#pragma once

#include "platform/physics3d/collider.h"

namespace Varkel {

class Mesh;

/// Collides with the triangles of a mesh, or with their convex hull. It follows changes to the mesh.
class MeshCollider : public Collider {
    VARKEL_TYPE(MeshCollider, Collider);

public:
    /// Without one of its own, the collider takes the mesh that its object draws when it is created.
    Mesh* GetMesh() const;
    void SetMesh(Mesh* mesh);

    /// On a dynamic body the hull is used whatever this says.
    bool IsConvex() const { return _convex; }
    void SetConvex(bool convex) { _convex = convex; }

private:
    void OnCreate() override;
    Shape MakeShape(Vector3 scale) override;
    bool IsOutdated() const override;
    bool FollowsOutside() const override { return true; }
    bool NeedsHull() const;

    Ref<Mesh> _mesh;
    bool _convex = false;

    unsigned _madeFromVersion = 0;
    bool _madeAsHull = false;
};

}  // namespace Varkel
