/*
 * Captures a 2D body's type, local pose and velocities, and later puts them back on a body.
 */
#include "level/serialization/basic_physical_2d_state.h"

#include "platform/scene/transform.h"

namespace Varkel {

BasicPhysical2DState::BasicPhysical2DState(const Rigidbody2D& body)
    : velocity(body.Velocity()),
      position(ToVector2(body.GetTransform().LocalPosition())),
      angularVelocity(body.AngularVelocity()),
      rotation(body.GetTransform().LocalRotation()),
      type(body.BodyType()) {}

void BasicPhysical2DState::ApplyState(Rigidbody2D& body) const {
    body.SetBodyType(type);
    // The state keeps only x and y, so z comes from the conversion, not the saved body.
    body.GetTransform().SetLocalPose({ToVector3(position), rotation});
    body.SetVelocity(velocity);
    body.SetAngularVelocity(angularVelocity);
}

}  // namespace Varkel
