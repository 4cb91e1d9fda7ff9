#pragma once

#include "core/geometry/bezier_path_3d.h"
#include "level/runtime/component_definition.h"

namespace Varkel {

class Line3D;
class Material;
class Mesh;
class Rigidbody;

/// Lays a mesh along a path: a rail, a pipe, a kerb.
class Line3DComponent : public ComponentKind<Line3DComponent> {
    VARKEL_TYPE(Line3DComponent, ComponentDefinition);

public:
    static constexpr const char* kLineDataKey = "l3ddt";

    /// The one kinematic body that all the lines of a level hang under.
    struct Line3DShared {
        explicit Line3DShared(LevelPlayer& player);

        Ref<Rigidbody> rigidbody;
    };

    class Data : public BaseComponent, public IRotationOwner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        Ref<Material> material;
        BezierPath3D path;
        Ref<Mesh> referenceMesh;
        Vector3 meshScale = kOne;  ///< Of each copy of the mesh.
        bool hasCollider = false;
        Vector3 scale = kOne;  ///< Of the whole line.

        void Start(const InitArgs& args) override;
        Quaternion Rotation() const override { return _rotation; }
        void SetRotation(Quaternion rotation) override { _rotation = rotation; }

        Line3D& CreateLine(Transform& parent) const;

        /// Gives `line` this record's look. `forced` rebuilds its mesh even when nothing has changed.
        void UpdateVisuals(Line3D* line, bool forced) const;

    private:
        Quaternion _rotation = kIdentity;
    };
};

}  // namespace Varkel
