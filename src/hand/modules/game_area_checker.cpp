#include "hand/modules/game_area_checker.h"

#include "hand/hand_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

/// The move that shortens `offset` to `reach`; zero when it is short enough.
Vector3 Rein(Vector3 offset, float reach) {
    return ClampLength(offset, reach) - offset;
}

}  // namespace

VARKEL_FIELDS(GameAreaChecker, localCenter, localRadius, groundRadius, groundTag);

void GameAreaChecker::Init(HandCharacter& hand) {
    _chr = hand;
    SceneObject& probe = SceneObject::Create("area checker", &hand.GetTransform());
    probe.GetTransform().SetLocalPosition(localCenter);
    probe.SetLayer(Layers::Find("GroundProbe"));
    auto& sphere = probe.AddComponent<SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetRadius(localRadius);
    probe.AddComponent<TriggerStayCallback>().listener = this;
    _lastSafePosition = hand.GetTransform().Position();
    _touched = true;
}

void GameAreaChecker::Update() {
    Rigidbody& body = _chr->Body();
    auto& [ground, closestPoint, colliderAdded] = _lastTouchedCollider;
    const bool wasReported = std::exchange(colliderAdded, false);
    if (!ground) return WaitForGround(body);
    if (!wasReported) closestPoint = ground->ClosestPoint(CenterPosition());

    const Vector3 next = body.Position() + body.Velocity() * Time::Delta();
    Vector3 allowed = next + Rein(CenterPosition() - closestPoint, localRadius * WorldScale());
    if (!_chr->OnGround()) {
        const Vector3 edge = ground->ClosestPoint(WithY(allowed, closestPoint.y));
        allowed += Rein(WithY(allowed - edge, 0), groundRadius * WorldScale());
    }
    if (allowed == next) return;
    _lastSafePosition = allowed;
    body.SetVelocity((allowed - body.Position()) / Time::Delta());
}

void GameAreaChecker::TriggerStay(TriggerStayCallback&, Collider& other) {
    const bool isLoose = other.AttachedBody() && !other.AttachedBody()->IsKinematic();
    if (other.IsTrigger() || isLoose || !other.GetSceneObject().HasTag(groundTag)) return;

    _touched = true;
    const Vector3 center = CenterPosition();
    const Vector3 point = other.ClosestPoint(center);
    const LastTouchedCollider& last = _lastTouchedCollider;
    if (!last.colliderAdded || Distance(point, center) < Distance(last.closestPoint, center)) {
        _lastTouchedCollider = {other, point, true};
    }
}

float GameAreaChecker::WorldScale() const {
    return _chr->GetTransform().LossyScale().x;
}

Vector3 GameAreaChecker::CenterPosition() const {
    return _chr->Body().GetPose().TransformPoint(localCenter * WorldScale());
}

void GameAreaChecker::WaitForGround(Rigidbody& body) {
    if (std::exchange(_touched, false)) {
        _lastSafePosition = body.Position();
    } else {
        body.SetVelocity((_lastSafePosition - body.Position()) / Time::Delta());
    }
}

}  // namespace Varkel::Kolvark
