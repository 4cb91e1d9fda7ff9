#pragma once

#include "platform/scene/transform.h"

namespace Varkel::EngineExtensions {

/// These destroy at the end of the frame.
inline void DestroyObj(Object& o) {
    o.Destroy();
}
inline void DestroyObj(const Object& /*owner*/, Object& o) {
    o.Destroy();
}
inline void DestroySelf(Object& o) {
    o.Destroy();
}
/// From the last child to the first. `transform` may be null.
void DestroyAllChildren(const Transform* transform);

/// These look at `target` first and at inactive objects too; a null `target` has nothing.
template <class T>
T* GetComponentInParent(const Transform* target) {
    return target ? target->GetComponentInParent<T>() : nullptr;
}
template <class T>
T* GetComponentInChildren(const Transform* target) {
    return target ? target->GetComponentInChildren<T>(Inactive::Include) : nullptr;
}

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

/// Mirrors the local x scale so that it is positive exactly when facing `right`.
void Look2D(Transform& transform, bool right);

inline Vector3 GetPosition(const Matrix4& matrix) {
    return Vector3(matrix[3]);
}
inline void SetPosition(Matrix4& matrix, Vector3 position) {
    matrix[3] = Vector4(position, matrix[3].w);
}

/// Where the ray's line reaches that z.
Vector3 PositionOnZ(const Ray& ray, float z);

}  // namespace Varkel::EngineExtensions
