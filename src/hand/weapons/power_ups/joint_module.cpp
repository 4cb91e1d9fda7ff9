/*
 * Hangs a body from a joint by switching the joint's object on and off, so that object's active
 * state is the record of whether something hangs.
 */
#include "hand/weapons/power_ups/joint_module.h"

#include "platform/physics3d/joint.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(JointModule, joint);

void JointModule::EnsureInit() {
    if (_body) return;
    _body = joint->GetComponent<Rigidbody>();
    _body->SetKinematic(true);
    _body->GetSceneObject().SetActive(false);
}

Rigidbody* JointModule::ConnectedBody() const {
    return joint->ConnectedBody();
}

void JointModule::SetConnectedBody(Rigidbody* body) {
    EnsureInit();
    SceneObject& object = _body->GetSceneObject();
    if (object.ActiveSelf() == (body != nullptr)) return;
    object.SetActive(body != nullptr);
    if (!body) return;
    // Goes before the connection, or the joint would work out a new anchor for the body.
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetConnectedBody(body);
}

}  // namespace Varkel::Kolvark
