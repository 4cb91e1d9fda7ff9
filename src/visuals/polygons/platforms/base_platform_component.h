#pragma once

#include <vector>

#include "core/loading/asset_reference_typed.h"
#include "level/runtime/component_definition.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "visuals/interfaces/polygon_visualizer.h"
#include "visuals/polygons/transform_polygon_renderer.h"

namespace Varkel {

class Level;
class PhysicsMaterial2D;

/// How a platform takes part in physics: static colliders on the level's physics root, a body of its own that
/// physics drives or that code moves, or no collider at all.
enum class PlatformWorkMode { Fixed, Dynamic, Kinematic, Visual };

/// A reference to an asset that draws polygons.
class AssetReferencePolygonVisualizer : public AssetReferenceTyped<IPolygonVisualizer> {
    VARKEL_RECORD(AssetReferencePolygonVisualizer);

public:
    using AssetReferenceTyped::AssetReferenceTyped;
};

/// What the polygon platforms share: the record of a platform that draws its polygons through a drawer and gives
/// them 2D physics.
class BasePlatformData : public BaseComponent,
                         public IPlatformComponentData,
                         public ISaveable,
                         public IChild,
                         public IRotationOwner,
                         public IResourceOwner {
    VARKEL_TYPE(BasePlatformData, BaseComponent);

public:
    enum Input {
        kGetBody = 0,
        kMakeDynamic = 1,
        kMakeKinematic = 2,
        kActivate = 3,
        kDeactivate = 4,
        kPlaceBody = 5,
        kSetColor = 6,
        kGetTransform = 7,
        kGetSelf = -1024,
    };

    static bool HasInputChannel(int number) { return number == kGetSelf; }

    PlatformWorkMode _mode = PlatformWorkMode::Fixed;
    /// Outside `Fixed` mode, the drawing starts switched off.
    bool disableOnStart = false;
    /// The drawer's key in the level's decoration set, when `polygonVisualizer` names none.
    int visualsIndex = 0;
    AssetReferencePolygonVisualizer polygonVisualizer;
    /// Given to every collider.
    Ref<PhysicsMaterial2D> physicsMaterial;
    /// These set up the platform's own body.
    CollisionDetection2D collisionDetectionMode = CollisionDetection2D::Discrete;
    float mass = 0;
    float drag = 0;
    float gravityScale = 1;
    RigidbodyConstraints2D bodyConstrainst = RigidbodyConstraints2D::None;
    Color color = kWhite;
    /// Smoothing steps for each edge of the outline.
    int subdivisionCount = 12;
    /// Of the drawing and its direct children, outside `Fixed` mode.
    int layer = 0;
    ElementReference parent;
    Quaternion _rotation = kIdentity;

    PlatformWorkMode Mode() const { return _mode; }
    void SetMode(PlatformWorkMode mode) { _mode = mode; }
    /// Null before the start, and for a platform without a body of its own.
    Rigidbody2D* GetRigidbody() const override { return _rb.Get(); }
    IPolygonRenderer* Renderer() const { return _renderer.Get(); }
    /// The drawing's object; null before the start.
    Transform* GetTransform() const override;

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    /// The body's state, or none without a body of its own.
    Value State() const override;
    void SetState(const Value& state) override;
    ElementReference Parent() const override { return parent; }
    void SetParent(ElementReference value) override { parent = value; }
    Quaternion Rotation() const override { return _rotation; }
    void SetRotation(Quaternion rotation) override { _rotation = rotation; }
    int ResourceCount() const override { return polygonVisualizer.KeyIsValid() ? 1 : 0; }
    AssetReference& GetResource(int) override { return polygonVisualizer; }

    /// The named drawer, else the level's decoration set's drawer at `visualsIndex`, else null.
    IPolygonVisualizer* GetVisualizer(const Level& level) const;
    /// Redraws the drawing in place in `color`.
    void UpdateRenderer(const Level& level, IPolygonRenderer& renderer);

protected:
    BasePlatformData() = default;

private:
    void SetupRenderer(const InitArgs& args);
    void SetupPhysics(const InitArgs& args);

    Ref<Rigidbody2D> _rb;
    Ref<IPolygonRenderer> _renderer;
};

/// A polygon platform kind, generic over its record `Kind::Data`, which derives from `BasePlatformData`.
template <class Kind>
class BasePlatformComponent : public ComponentKind<Kind> {
public:
    using Data = BasePlatformData;
    /// What a platform keeps in place of a drawing when it has no drawer.
    using DummyRenderer = Components::PolygonRenderer;
};

}  // namespace Varkel
