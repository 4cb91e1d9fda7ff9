/*
 * Turns a stored 2D pose curve into positions and angles in the level and can put a body there at
 * once. The curves are relative to the component, whose position and rotation are added during
 * evaluation.
 */
#include "level/components/movement/base_movement_module.h"

#include "level/components/movement/steering.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(BaseMovementModule::PoseCurve, x, y, angle, hasAngle, duration);
VARKEL_FIELDS(BaseMovementModule::BaseData, _connections, _rotation, poseCurve);
VARKEL_COMPONENT(PhysicalMovementModule);

void BaseMovementModule::BaseData::Start(const InitArgs&) {
    // `EvaluateAngle` adds this angle, so it has to be taken before the first evaluation.
    _cachedAngle = ConvertToAngle(_rotation);
}

void BaseMovementModule::BaseData::EnsureData() {
    if (!poseCurve.x.IsValid()) poseCurve.x = poseCurve.y = poseCurve.angle = Curve::New();
    for (Curve* curve : {&poseCurve.x, &poseCurve.y, &poseCurve.angle}) curve->EnsureInit(false);
}

Vector2 BaseMovementModule::BaseData::EvaluatePosition(float time, Vector2 offset) const {
    // The offset is turned along with the point: (1, 0) plus offset (1, 0), turned by 90 degrees
    // at position (5, 5), gives (5, 7).
    return ToVector2(_rotation * ToVector3(poseCurve.Point(time) + offset) + position);
}

void BaseMovementModule::BaseData::UpdatePose(const MovingObject& entry) const {
    if (!entry.body) return;
    entry.body->SetPosition(EvaluatePosition(entry.time, entry.offset));
    if (poseCurve.hasAngle) entry.body->SetRotation(EvaluateAngle(entry.time));
}

}  // namespace Varkel
