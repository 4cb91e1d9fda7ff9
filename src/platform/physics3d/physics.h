#pragma once

#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/layers.h"

namespace Varkel {

class Collider;
class Rigidbody;

enum class QueryTriggers { Include, Ignore };

struct RaycastHit {
    /// Never null.
    Collider* collider = nullptr;
    /// The collider's body; null when it is static.
    Rigidbody* body = nullptr;
    Vector3 point = kZero;
    Vector3 normal = kZero;
    float distance = 0;
};

/// Questions to the 3D world. They see every change made so far, without waiting for a step.
namespace Physics {

/// What has fallen below this height has nothing left to hit: it is out of play.
constexpr float kAbyssHeight = -100;

Vector3 Gravity();
void SetGravity(Vector3 gravity);

/// Makes two colliders pass through each other and raise nothing, for as long as both exist.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

/// The nearest hit. These ignore colliders that they start in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                                  QueryTriggers triggers = QueryTriggers::Include);
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Include);
std::optional<RaycastHit> BoxCast(const Ray& ray, Vector3 halfExtents, Quaternion rotation, float maxDistance,
                                  LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Include);

/// One hit for each collider, nearest first. The two sweeps report those they start in at distance 0.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                                   QueryTriggers triggers = QueryTriggers::Include);
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Include);
std::vector<RaycastHit> BoxCastAll(const Ray& ray, Vector3 halfExtents, Quaternion rotation, float maxDistance,
                                   LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Include);

/// In the order in which the colliders were enabled.
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Include);
std::vector<Collider*> OverlapBox(const Pose& pose, Vector3 halfExtents, LayerMask mask = kAllLayers,
                                  QueryTriggers triggers = QueryTriggers::Include);

}  // namespace Physics
}  // namespace Varkel
