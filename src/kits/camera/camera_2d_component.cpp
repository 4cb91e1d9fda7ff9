/*
 * Puts a framing record into the side camera and takes it out again as a zone is touched or
 * forced. Start finds the camera and builds a child object with the collider, whose callbacks
 * arrive at Touch. Touches and inputs only set flags, and UpdateState compares them with _active
 * to decide whether to call Activate or Deactivate. While the record is in force, UpdatePosition
 * can clamp the view as one of its modifiers.
 */
#include "kits/camera/camera_2d_component.h"

#include "core/loading/game_setup.h"
#include "level/runtime/level.h"
#include "level/runtime/level_player.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"

namespace Varkel {

VARKEL_FIELDS(Camera2DComponent::BaseData, priority, xMin, xMax, yMin, yMax, shape, _startDisabled, _parent);
VARKEL_COMPONENT(Camera2DComponent, data);

void Camera2DComponent::Data::Start(const InitArgs& args) {
    if (!data) data = std::make_shared<Side2DCameraData>();
    BaseData::Start(args, data);
}

void Camera2DComponent::BaseData::Start(const InitArgs& args, std::shared_ptr<Side2DCameraData> record) {
    // The running priority is a copy, so kSetPriority leaves the stored field as it was.
    _cPriority = priority;
    _data = std::move(record);
    _player = args.player;
    _camera = ACameraController::FindOrCreateForLevel<Side2DCamera>(*args.player);
    const int layer = args.player->level->GetGameSetup().camera.layer;
    if (_camera) _camera->EnsureTrigger(layer);

    // The zone becomes the record's modifier only if some side is bounded, and this replaces the
    // modifiers that the record had.
    if (!std::isnan(xMin) || !std::isnan(xMax) || !std::isnan(yMin) || !std::isnan(yMax))
        _data->modifiers = {Ref<Side2DCameraModifier>(static_cast<Side2DCameraModifier&>(*this))};

    SceneObject& object = SceneObject::Create("camera", args.parentTr.Get());
    object.GetTransform().SetLocalPosition(position);
    object.SetLayer(layer);
    if (Collider2D* collider = shape.AddCollider(object)) {
        _collider = collider;
        collider->SetIsTrigger(true);
        collider->SetEnabled(!_startDisabled);
    }
    object.AddComponent<Trigger2DCallbacks>().listener = this;
    // WorldCenter reads this object's position, so the bounds are measured from wherever it is
    // now.
    _data->centerData.SetCenterObject(&object.GetTransform());
}

void Camera2DComponent::BaseData::End() {
    if (_camera) _camera->RemoveData(_data);
}

Collider2D* Camera2DComponent::BaseData::GetCollider() const {
    return _collider.Get();
}

Value Camera2DComponent::BaseData::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case kEnable:
            if (_collider) _collider->SetEnabled(true);
            break;
        case kDisable:
            if (_collider) _collider->SetEnabled(false);
            // The touch is cleared here instead of waiting for an exit callback from a disabled
            // collider. A forced zone still stays in force.
            _touchingTarget = false;
            UpdateState();
            break;
        case kSetPriority:
            // The fraction is cut off, so 2.9 becomes 2. An inactive zone just keeps the number
            // until its next Activate.
            _cPriority = static_cast<int>(input.AsFloat());
            if (_active && _camera) _camera->AddData(_data, _cPriority);
            break;
        case kForce:
        case kRelease:
            // Releasing does not by itself end the zone: UpdateState keeps it active while it is
            // still touched.
            _forcedMode = index == kForce;
            UpdateState();
            break;
    }
    return {};
}

void Camera2DComponent::BaseData::UpdateState() {
    if (_forcedMode) {
        if (!_active) Activate();
    } else if (_touchingTarget != _active) {
        _touchingTarget ? Activate() : Deactivate();
    }
}

void Camera2DComponent::BaseData::Activate() {
    if (_camera) _camera->AddData(_data, _cPriority);
    _active = true;
}

void Camera2DComponent::BaseData::Deactivate() {
    if (_camera) _camera->RemoveData(_data);
    _active = false;
}

void Camera2DComponent::BaseData::Touch(const Collider2D& other, bool touching) {
    if (other.IsTrigger()) return;
    _touchingTarget = touching;
    UpdateState();
}

void Camera2DComponent::BaseData::UpdatePosition(const Side2DCameraUpdateArgs& args, Side2DCameraUpdateData& data) {
    // The view's half size is kept inside the bounds: with the centre at 10, xMin -5, xMax 5 and a
    // half width of 3, x stays between 8 and 12.
    const Vector3 c = WorldCenter();
    const Vector2 e = args.extends;
    Vector3& p = data.newPos;
    // The lower bound first, so that the upper one wins where the zone is narrower than the view.
    if (!std::isnan(xMin)) p.x = std::max(p.x, c.x + xMin + e.x);
    if (!std::isnan(xMax)) p.x = std::min(p.x, c.x + xMax - e.x);
    if (!std::isnan(yMin)) p.y = std::max(p.y, c.y + yMin + e.y);
    if (!std::isnan(yMax)) p.y = std::min(p.y, c.y + yMax - e.y);
}

}  // namespace Varkel
