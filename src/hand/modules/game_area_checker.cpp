/*
 * Keeps the hand near ground by rewriting its velocity after flight has set it. Trigger contacts
 * gather the nearest ground point between steps, and Update uses that point to work out where the
 * hand may be at the end of the step. Until some ground is known, the hand is held at its last
 * safe position. Update must run after the velocity is set, or there is nothing to correct.
 */
#include "hand/modules/game_area_checker.h"

#include "hand/hand_character.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

/// The move that shortens `offset` to `reach`; zero when it is short enough.
Vector3 Rein(Vector3 offset, float reach) {
    // An offset of (5, 0, 0) with a reach of 3 gives (-2, 0, 0), the pull back towards the start
    // of the offset.
    return ClampLength(offset, reach) - offset;
}

/// How far ahead of a hand put down there must be ground, for it not to turn around: about two seconds of idle flight.
constexpr float kGroundAhead = 6;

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
    // Lets the first step without ground record the hand's position instead of pulling it back.
    _touched = true;
}

void GameAreaChecker::Update() {
    Rigidbody& body = _chr->Body();
    auto& [ground, closestPoint, colliderAdded] = _lastTouchedCollider;
    // Clearing the flag makes the next contact start a new search. Without a fresh contact the
    // last ground stays in use, with its closest point measured again from where the hand is now.
    const bool wasReported = std::exchange(colliderAdded, false);
    if (!ground) return WaitForGround(body);
    if (!wasReported) closestPoint = ground->ClosestPoint(CenterPosition());

    const Vector3 next = body.Position() + body.Velocity() * Time::Delta();
    Vector3 allowed = next + Rein(CenterPosition() - closestPoint, localRadius * WorldScale());
    if (!_chr->OnGround()) {
        // The query is made at the contact's height, so only the sideways distance past the edge
        // counts. With a scaled `groundRadius` of 1, a hand 1.5 units out is brought back by 0.5.
        const Vector3 edge = ground->ClosestPoint(WithY(allowed, closestPoint.y));
        const Vector3 out = WithY(allowed - edge, 0);
        allowed += Rein(out, groundRadius * WorldScale());
        // Turning begins as soon as the hand is past the edge, before the distance limit is
        // reached.
        if (SqrLength(out) > 0) _chr->moveModule.TurnToward(*_chr, -out);
    }
    if (allowed == next) return;
    _lastSafePosition = allowed;
    // This speed covers the gap in exactly one step: 0.1 units in 0.02 seconds gives 5 units a
    // second.
    body.SetVelocity((allowed - body.Position()) / Time::Delta());
}

void GameAreaChecker::PutDown() {
    // From the body, which has whatever placed the hand, by its transform or by itself.
    Rigidbody& body = _chr->Body();
    const Pose pose = body.GetPose();
    // Otherwise a hand still waiting for ground would be drawn back to its former place.
    _lastSafePosition = pose.position;
    _touched = true;
    const Vector3 forward = WithY(pose.rotation * kForward, 0);
    // A hand facing straight up or down has no level heading to look along.
    if (SqrLength(forward) == 0) return;
    const Vector3 ahead = pose.position + Normalize(forward) * (kGroundAhead * WorldScale());
    const LayerMask ground = _chr->groundModule.groundLayers;
    if (Physics::Raycast({ahead, kDown}, kInfinity, ground, QueryTriggers::Ignore)) return;
    body.SetRotation(LookRotation(-forward, kUp));
    _chr->moveModule.FaceTo(-forward);
}

std::optional<Vector3> GameAreaChecker::NearestGround() const {
    if (!_lastTouchedCollider.collider) return std::nullopt;
    return _lastTouchedCollider.closestPoint;
}

void GameAreaChecker::TriggerStay(TriggerStayCallback&, Collider& other) {
    // Ground on a moving dynamic body is ignored, while kinematic platforms count.
    const bool isLoose = other.AttachedBody() && !other.AttachedBody()->IsKinematic();
    if (other.IsTrigger() || isLoose || !other.GetSceneObject().HasTag(groundTag)) return;

    _touched = true;
    const Vector3 center = CenterPosition();
    const Vector3 point = other.ClosestPoint(center);
    const LastTouchedCollider& last = _lastTouchedCollider;
    // The first contact since the last step replaces the old one even if it is farther; after that
    // only a closer one does.
    if (!last.colliderAdded || Distance(point, center) < Distance(last.closestPoint, center)) {
        _lastTouchedCollider = {other, point, true};
    }
}

float GameAreaChecker::WorldScale() const {
    return _chr->GetTransform().LossyScale().x;
}

Vector3 GameAreaChecker::CenterPosition() const {
    // The pose has no scale, so the local centre is scaled by hand; one axis stands for all, which
    // takes a uniform scale for granted.
    return _chr->Body().GetPose().TransformPoint(localCenter * WorldScale());
}

void GameAreaChecker::WaitForGround(Rigidbody& body) {
    // One step after a touch or a placement is free; later ones steer the hand back to the
    // recorded spot.
    if (std::exchange(_touched, false)) {
        _lastSafePosition = body.Position();
    } else {
        body.SetVelocity((_lastSafePosition - body.Position()) / Time::Delta());
    }
}

}  // namespace Varkel::Kolvark
