#include "level/components/movement/steering.h"

#include "platform/physics2d/rigidbody_2d.h"
#include "platform/scene/time.h"

namespace Varkel {

// The simulation lets no body go further than this in one step. A kinematic one has to arrive all the same, or a
// mover that stops in the next step would leave it stranded, so it skips the first part of a longer way.
constexpr float kLongestStep = 2;
constexpr float kWidestTurn = 90;

void SteerTo(Rigidbody2D& body, Vector2 target) {
    const Vector2 way = target - body.Position();
    if (body.IsKinematic() && Length(way) > kLongestStep) body.SetPosition(target - ClampLength(way, kLongestStep));
    body.SetVelocity((target - body.Position()) / Time::PhysicsDelta());
}

void SteerBy(Rigidbody2D& body, float degrees) {
    const float turn = body.IsKinematic() ? Clamp(degrees, -kWidestTurn, kWidestTurn) : degrees;
    if (turn != degrees) body.SetRotation(body.Rotation() + degrees - turn);
    body.SetAngularVelocity(turn / Time::PhysicsDelta());
}

void Halt(Rigidbody2D& body) {
    body.SetVelocity({0, 0});
    body.SetAngularVelocity(0);
}

float Heading(Vector2 direction) {
    return std::atan2(direction.y, direction.x) * kRad2Deg;
}

float ConvertToAngle(Quaternion rotation) {
    return Heading(ToVector2(rotation * kRight));
}

}  // namespace Varkel
