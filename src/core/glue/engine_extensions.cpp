/*
 * Independent helpers that destroy children, mirror a transform and find a point on a ray.
 */
#include "core/glue/engine_extensions.h"

namespace Varkel::EngineExtensions {

void DestroyAllChildren(const Transform* transform) {
    if (!transform) return;
    for (int i = transform->ChildCount() - 1; i >= 0; --i) transform->GetChild(i).GetSceneObject().Destroy();
}

void Look2D(Transform& transform, bool right) {
    const Vector3 scale = transform.LocalScale();
    if ((scale.x > 0) != right) transform.SetLocalScale(WithX(scale, -scale.x));
}

Vector3 PositionOnZ(const Ray& ray, float z) {
    // Solves for the distance along the ray, so `direction.z` must not be zero: from z 10 with
    // direction.z -2, reaching z 0 takes 5.
    return ray.GetPoint((z - ray.origin.z) / ray.direction.z);
}

}  // namespace Varkel::EngineExtensions
