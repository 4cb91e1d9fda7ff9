/*
 * Gives a platform its drawn object and colliders on Start, then answers logic inputs and saves or
 * restores its body. The renderer must be set up first, because the physics setup works on the
 * transform that the renderer hands back. The renderer handle and the body are kept for later
 * calls; without a body, the inputs that change it and the saved state have no effect.
 */
#include "visuals/polygons/platforms/base_platform_component.h"

#include "level/runtime/level.h"
#include "level/runtime/level_player.h"
#include "level/serialization/basic_physical_2d_state.h"
#include "platform/physics2d/colliders_2d.h"
#include "platform/physics2d/physics_material_2d.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"
#include "visuals/polygons/platforms/polygon_utilities.h"

namespace Varkel {

VARKEL_DESCRIBE(AssetReferencePolygonVisualizer) {
    type.Inherit<AssetReference>();
}

// _renderer and _rb are not listed; the setup that Start runs fills them.
VARKEL_FIELDS(BasePlatformData, _mode, disableOnStart, visualsIndex, polygonVisualizer, physicsMaterial,
              collisionDetectionMode, mass, drag, gravityScale, bodyConstrainst, color, subdivisionCount, layer, parent,
              _rotation);

Transform* BasePlatformData::GetTransform() const {
    IPolygonRenderer* renderer = _renderer.Get();
    return renderer ? renderer->GetTransform() : nullptr;
}

// The platform's own visualizer wins whenever its key is valid, even if its asset comes back null;
// the level's decoration set is asked only without such a key.
IPolygonVisualizer* BasePlatformData::GetVisualizer(const Level& level) const {
    if (polygonVisualizer.KeyIsValid()) return polygonVisualizer.LoadedAsset();
    if (!level.decorationSet.KeyIsValid()) return nullptr;
    const auto* set = level.decorationSet.GetAsset<IPolygonVisualizerSet>();
    return set ? set->GetPolygonVisualizer(visualsIndex) : nullptr;
}

void BasePlatformData::Start(const InitArgs& args) {
    SetupRenderer(args);
    SetupPhysics(args);
}

void BasePlatformData::SetupRenderer(const InitArgs& args) {
    Transform* parentTr = args.parentTr.Get();
    if (IPolygonVisualizer* visualizer = args.player->level ? GetVisualizer(*args.player->level) : nullptr) {
        _renderer = visualizer->Visualize(GetPolygons(), position, _rotation, _mode == PlatformWorkMode::Fixed,
                                          parentTr, color);
    }
    // With no visualizer, or a handle without a transform, an empty object takes the same place,
    // because SetupPhysics needs a transform to work on.
    if (!_renderer || !_renderer->GetTransform()) {
        SceneObject& dummy = SceneObject::Create("Dummy Platform Component", parentTr);
        dummy.GetTransform().SetLocalPosition(position);
        dummy.GetTransform().SetLocalRotation(_rotation);
        _renderer = Components::PolygonRenderer::New(dummy.GetTransform());
    }
    if (disableOnStart && _mode != PlatformWorkMode::Fixed) GetTransform()->GetSceneObject().SetActive(false);
}

// Dynamic and kinematic platforms carry colliders on their drawn object. Fixed ones put them on
// the player's physics root, and get none if there is no root.
void BasePlatformData::SetupPhysics(const InitArgs& args) {
    LevelPlayer& player = *args.player;
    Transform& drawing = *GetTransform();
    const bool isRoot = args.parentTr.Get() == &player.GetTransform();
    SceneObject* target = nullptr;
    Vector2 offset{};
    const bool ownBody = _mode == PlatformWorkMode::Dynamic || _mode == PlatformWorkMode::Kinematic;
    if (ownBody) {
        target = &drawing.GetSceneObject();
        // Only a platform directly under the player gets a body here. A nested one still gets
        // colliders on its own object, but _rb stays unset.
        if (isRoot) {
            Rigidbody2D& body = target->GetOrAddComponent<Rigidbody2D>();
            body.SetMass(mass);
            body.SetGravityScale(gravityScale);
            body.SetBodyType(_mode == PlatformWorkMode::Dynamic ? RigidbodyType2D::Dynamic
                                                                : RigidbodyType2D::Kinematic);
            body.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
            body.SetConstraints(bodyConstrainst);
            body.SetCollisionDetection(collisionDetectionMode);
            body.SetDrag(drag);
            _rb = body;
        }
    } else if (Transform* root = player.PhysicsRoot()) {
        target = &root->GetSceneObject();
        // The root does not carry the platform's position, so the colliders take it as an offset:
        // a platform at (3, 2) shifts them by (3, 2).
        offset = ToVector2(position);
    }
    if (_mode != PlatformWorkMode::Fixed) {
        drawing.GetSceneObject().SetLayer(layer);
        // Direct children only; deeper objects keep their layer.
        for (Transform* child : drawing.Children()) child->GetSceneObject().SetLayer(layer);
    }
    if (_mode == PlatformWorkMode::Visual || !target) return;
    for (const Polygon& polygon : GetPolygons()) {
        if (polygon.noCollider) continue;
        // The drawn object's transform already holds the rotation, so it is passed only for
        // colliders on the physics root.
        PolygonCollider2D& collider = ownBody ? PolygonUtilities::AddCollider(*target, polygon, 0)
                                              : PolygonUtilities::AddCollider(*target, polygon, _rotation, 0);
        collider.SetSharedMaterial(physicsMaterial);
        collider.SetOffset(offset);
    }
}

void BasePlatformData::UpdateRenderer(const Level& level, IPolygonRenderer& renderer) {
    IPolygonVisualizer* visualizer = GetVisualizer(level);
    if (!visualizer) return;
    visualizer->UpdateVisuals(&renderer, GetPolygons());
    // The redraw takes no colour, so it is set separately afterwards.
    renderer.SetColor(color);
}

// A command that lacks its body, transform or renderer, or gets a value of the wrong kind, does
// nothing and returns an empty value.
Value BasePlatformData::HandleInput(ILogicComponent* sender, int index, const Value& input) {
    Rigidbody2D* body = _rb.Get();
    Transform* transform = GetTransform();
    switch (index) {
        case kGetBody: return body;
        case kMakeDynamic:
            if (body) body->SetBodyType(RigidbodyType2D::Dynamic);
            return {};
        case kMakeKinematic:
            if (body) body->SetBodyType(RigidbodyType2D::Kinematic);
            return {};
        case kActivate:
        case kDeactivate:
            if (transform) transform->GetSceneObject().SetActive(index == kActivate);
            return {};
        case kPlaceBody:
            if (body && input.GetKind() == Value::Kind::Vector) body->SetPosition(ToVector2(input.AsVector()));
            return {};
        case kSetColor:
            if (IPolygonRenderer* renderer = _renderer.Get(); renderer && input.GetKind() == Value::Kind::Color) {
                // Reaches the renderer alone: the color field keeps its value, and UpdateRenderer
                // applies that field again.
                renderer->SetColor(input.AsColor());
            }
            return {};
        case kGetTransform: return transform ? Value(*transform) : Value();
        case kGetSelf: return BaseComponent::HandleInput(sender, index, input);
        default: return {};
    }
}

Value BasePlatformData::State() const {
    if (!_rb) return {};
    return Value::Box(BasicPhysical2DState(*_rb));
}

// The empty value that State gives without a body holds no BasicPhysical2DState, so it changes
// nothing.
void BasePlatformData::SetState(const Value& state) {
    const auto* saved = state.TryUnbox<BasicPhysical2DState>();
    if (saved && _rb) saved->ApplyState(*_rb);
}

}  // namespace Varkel
