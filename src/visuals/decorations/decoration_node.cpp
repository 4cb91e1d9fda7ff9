/*
 * Copies a placement between stored values and a scene transform, in local space both ways.
 */
#include "visuals/decorations/decoration_node.h"

#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Varkel {

VARKEL_FIELDS(DecorationTransformInfo, position, rotation, scale);
VARKEL_FIELDS(DecorationNode, transformInfo, decorId, materialId, color, flipX, flipY, receiveShadows);

Transform& DecorationTransformInfo::CreateTransform(std::string name) const {
    Transform& transform = SceneObject::Create(std::move(name)).GetTransform();
    // Set while the object has no parent, so a parent attached later must keep the local values or
    // the placement is lost.
    UpdateTransform(transform);
    return transform;
}

// Replaces position, rotation and scale together; nothing of the former local placement remains.
void DecorationTransformInfo::UpdateTransform(Transform& transform) const {
    transform.SetLocalPose({position, rotation});
    transform.SetLocalScale(scale);
}

void DecorationTransformInfo::SetByTransform(const Transform& transform) {
    position = transform.LocalPosition();
    rotation = transform.LocalRotation();
    scale = transform.LocalScale();
}

}  // namespace Varkel
