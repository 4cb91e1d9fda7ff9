/*
 * Turns the target's position into a place for the rig once each late frame. The framing, the
 * modifiers and the approach all work in abstract space; real z is converted on the way in and
 * again just before the rig's transform is written. The strict position and the last target
 * position carry over from one framing to the next, so framing twice in a frame is not the same as
 * framing once. Which record is in force, and so whether the rig runs at all, is settled again
 * whenever the records change.
 */
#include "kits/camera/side_2d_camera.h"

#include "platform/physics2d/colliders_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"

namespace Varkel {
namespace {

constexpr float kTriggerRadius = 0.1f;

Vector2 ScreenSize() {
    return Engine::Get<Screen>().Size();
}

}  // namespace

VARKEL_FIELDS(Side2DCamera, transparencySortMode, matchWidthHeight);

// Modifiers

bool Side2DCamera::ModifierList::Add(Modifier& modifier) {
    if (Contains(modifier)) return false;
    _values.emplace_back(modifier);
    return true;
}

bool Side2DCamera::ModifierList::Remove(Modifier& modifier) {
    return std::erase(_values, Ref<Modifier>(modifier)) > 0;
}

bool Side2DCamera::ModifierList::Contains(Modifier& modifier) const {
    return std::ranges::find(_values, Ref<Modifier>(modifier)) != _values.end();
}

const ExposedList<Side2DCamera::Modifier*>& Side2DCamera::ModifierList::GetValues() {
    // Modifiers that are gone are dropped first, so the late frame can call through the pointers
    // without testing them.
    std::erase_if(_values, [](const Ref<Modifier>& modifier) { return !modifier; });
    _temp.ClearFast();
    for (const Ref<Modifier>& modifier : _values) _temp.Add(modifier.Get());
    return _temp;
}

// The target

Vector3 Side2DCamera::CameraTarget::Position() {
    // Each read also refreshes `_position`, so when the followed object goes away the last place
    // read stays the target.
    if (_tr) {
        _position = _tr->Position();
    } else if (_chr) {
        _position = CharacterCenter();
    }
    return _position;
}

void Side2DCamera::CameraTarget::SetPosition(Vector3 position) {
    _tr = nullptr;
    _chr = nullptr;
    _position = position;
}

void Side2DCamera::CameraTarget::SetTarget(Transform* transform) {
    _chr = nullptr;
    _tr = transform;
}

// The frame

Bounds Side2DCamera::FrameCalculator::Frame(const Camera& camera, Vector3 position, float z) {
    if (camera.fieldOfView != _lastFOV) {
        _lastFOV = camera.fieldOfView;
        // Kept as twice the tangent of half the angle: 90 degrees gives 2 * tan(45) = 2.
        _tanFOV = 2 * std::tan(_lastFOV / 2 * kDeg2Rad);
    }
    const Vector2 screen = ScreenSize();
    // The distance is signed: a rig at z = -10 is 10 away from the plane z = 0.
    const Vector2 size = CalculateFrameSizeWithTan(_tanFOV, screen.x / screen.y, z - position.z);
    return Bounds::FromCenterAndSize({position.x, position.y, z}, {size.x, size.y, 0});
}

Bounds Side2DCamera::GetCurrentFrame(float z) {
    return _frameCalculator.Frame(GetCamera(), _tr->Position(), z);
}

Bounds Side2DCamera::GetCurrentAbsoluteFrame(float z) {
    return _frameCalculator.Frame(GetCamera(), GetCamera().GetTransform().Position(), z);
}

// The two spaces

float Side2DCamera::Real2Abstract(float distance, Vector2 screenSize) const {
    // On a 1920 by 1080 screen a setting of 0 matches 1920, so a real distance of 9 becomes 16; a
    // setting of 1 matches 1080 and leaves it 9.
    const float matched = screenSize.x + (screenSize.y - screenSize.x) * Clamp01(matchWidthHeight);
    return matched / screenSize.y * distance;
}

float Side2DCamera::Abstract2Real(float distance, Vector2 screenSize) const {
    // The scale is linear, so dividing by what one unit becomes undoes it.
    return distance / Real2Abstract(1, screenSize);
}

Vector3 Side2DCamera::Real2Abstract(Vector3 position) const {
    return WithZ(position, Real2Abstract(position.z, ScreenSize()));
}

Vector3 Side2DCamera::Abstract2Real(Vector3 position) const {
    return WithZ(position, Abstract2Real(position.z, ScreenSize()));
}

// Records

void Side2DCamera::SetData(std::shared_ptr<Side2DCameraData> data) {
    _datalist.Clear();
    // The priority of -1 lets any record added later at 0 or above take over. A null record is
    // stored too, and the rig is disabled while it is selected.
    _datalist.Add(std::move(data), -1);
    UpdateEnabled();
}

void Side2DCamera::AddData(std::shared_ptr<Side2DCameraData> data, int priority) {
    _datalist.Add(std::move(data), priority);
    UpdateEnabled();
}

void Side2DCamera::RemoveData(const std::shared_ptr<Side2DCameraData>& data) {
    _datalist.Remove(data);
    UpdateEnabled();
}

void Side2DCamera::UpdateEnabled() {
    SetEnabled(_datalist.Selected() != nullptr);
}

// The rig

void Side2DCamera::OnCreate() {
    _tr = GetTransform();
    if (!camera) camera = GetSceneObject().GetComponentInChildren<Camera>(Inactive::Include);
    // The rig's transform takes the framing and the camera's own takes the effects, so the two
    // cannot be the same object.
    if (!camera || &camera->GetSceneObject() == &GetSceneObject() || !camera->GetTransform().IsChildOf(*_tr)) {
        throw InvalidOperationError(
            "The camera field has to be set to a Camera behaviour that is child of this object.");
    }
    _strictPosition = _tr->Position();
    camera->transparencySortMode = transparencySortMode;
    UpdateEnabled();
}

// The trigger is an object of its own and not put under the rig, so it has to be destroyed here.
void Side2DCamera::OnDestroy() {
    if (_trigger._collider) _trigger._collider->SetEnabled(false);
    if (_trigger._body) _trigger._body->GetSceneObject().Destroy();
}

Camera& Side2DCamera::GetCamera() const {
    return *camera;
}

// Later calls find the body already made and change only its layer.
void Side2DCamera::EnsureTrigger(int layer) {
    if (!_trigger._body) {
        SceneObject& object = SceneObject::Create("camera trigger");
        object.GetTransform().SetPosition(_lastTargetPosition);
        _trigger._body = object.AddComponent<Rigidbody2D>();
        _trigger._body->SetBodyType(RigidbodyType2D::Kinematic);
        _trigger._collider = object.AddComponent<CircleCollider2D>();
        _trigger._collider->SetRadius(kTriggerRadius);
    }
    _trigger._body->GetSceneObject().SetLayer(layer);
}

Rigidbody2D* Side2DCamera::TriggerBody() const {
    return _trigger._body.Get();
}

void Side2DCamera::OnPhysicsStep() {
    if (_trigger._body) _trigger._body->SetPosition(ToVector2(_target.Position()));
}

void Side2DCamera::OnLateFrame() {
    // This copy keeps the record alive through the frame, even if a modifier removes it from the
    // rig.
    const std::shared_ptr<Side2DCameraData> d = Data();
    if (!d) return SetEnabled(false);
    const Vector3 p = _target.Position();
    Vector2 extends;
    const Vector3 cameraPos = Real2Abstract(_tr->Position());
    // Framing fills `extends`, so it has to run before `args` copies it.
    UpdateData data{GetTargetCameraPos(*d, p, d->maxHorizonralOffsetRate, _target.OnGround(), extends), d->followForce};
    const UpdateArgs args{cameraPos, {p.x, p.y, _target.size.x, _target.size.y}, extends};

    // The record's modifiers go first, so the rig's own see their changes and have the last word.
    for (size_t i = 0; i < d->modifiers.size(); ++i) {
        if (Modifier* modifier = d->modifiers[i].Get()) modifier->UpdatePosition(args, data);
    }
    const ExposedList<Modifier*>& own = _modifiers.GetValues();
    for (int i = 0; i < own.Count(); ++i) own.array[i]->UpdatePosition(args, data);

    Transform& lens = GetCamera().GetTransform();
    // Written every frame, so the camera returns to the rig's place once no modifier asks for an
    // effect. The offset never enters the rig's own position.
    lens.SetLocalPosition(data.effectOffset);
    lens.SetLocalEulerAngles(data.effectEulerRotation);

    const float dt = DeltaTime();
    const Vector3 q =
        dt != 0 ? CameraApproach(data.newPos, cameraPos, data.followForce, _prevCameraPos, dt) : cameraPos;
    // Where the rig stood before this move, which the next frame's approach needs.
    _prevCameraPos = cameraPos;
    _tr->SetPosition(Abstract2Real(q));
}

void Side2DCamera::GoTargetImmediate() {
    const std::shared_ptr<Side2DCameraData> d = Data();
    if (!d) return;
    const Vector3 p = _target.Position();
    // With the last position equal to the new one, the framing has no motion to lead.
    _lastTargetPosition = p;
    Vector2 extends;
    // A rate of 0 closes the dead zone to a single point, and passing true for the ground picks
    // the ground offset and clears the separation.
    const Vector3 q = GetTargetCameraPos(*d, p, 0, true, extends);
    _prevCameraPos = q;
    _tr->SetPosition(Abstract2Real(q));
}

Vector3 Side2DCamera::GetTargetCameraPos(const Side2DCameraData& d, Vector3 p, float rate, bool onGround,
                                         Vector2& extends) {
    // Measured from the last strict position, not from the rig, which may still be on its way
    // there.
    const Bounds frame = _frameCalculator.Frame(GetCamera(), Abstract2Real(_strictPosition), 0);
    const Vector2 e = ToVector2(frame.extents);
    extends = e;

    const Vector3 c = d.centerData.Position();
    const Vector3 o = std::exchange(_lastTargetPosition, p);
    // With the centre at 10, the target at 20 and a rate of 0.5, the followed point is 15.
    const Vector2 f{c.x + (p.x - c.x) * d.movementRate.x, c.y + (p.y - c.y) * d.movementRate.y};
    // Where the followed point sits in the frame, in half frames. The framing first runs ahead by twice the target's
    // own move, so that it leads a moving target until the dead zone holds it.
    Vector2 r{(f.x - _strictPosition.x) / e.x - 2 * (p.x - o.x) / e.x, (f.y - _strictPosition.y) / e.y};
    ApplyOffsetLimits(d, onGround, rate, r);
    // Solves the share back into a position. With a half width of 8, a strict x of 10 and a still
    // target followed at 15, the share is 0.625; limited to 0.25 it gives 15 - 8 * 0.25 = 13. A
    // share left unlimited gives 10 again, so the rig holds still.
    _strictPosition = {f.x - e.x * r.x, f.y - e.y * r.y, -d.zOffset};
    return _strictPosition;
}

void Side2DCamera::ApplyOffsetLimits(const Side2DCameraData& d, bool onGround, float rate, Vector2& r) {
    // A rate of 0.2 with an offset of 0.1 allows shares from -0.3 to 0.1.
    r.x = std::min(std::max(r.x, -rate - d.horizontalOffset), rate - d.horizontalOffset);
    if (onGround) {
        r.y = d.verticalOffset;
        _seperatedFromGround = false;
    } else if (d.snapGround && !_seperatedFromGround) {
        // Inside these bounds `r.y` stays as measured, which keeps the framed height. Once they
        // are passed, the air offset applies until a framing on the ground clears the flag.
        if (r.y < -d.snapBreakOffset || r.y > d.snapBreakOffset) {
            _seperatedFromGround = true;
            r.y = d.verticalOffsetAir;
        }
    } else {
        r.y = d.verticalOffsetAir;
    }
}

}  // namespace Varkel
