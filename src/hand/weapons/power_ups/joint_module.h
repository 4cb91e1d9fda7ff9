#pragma once

#include "platform/base/object.h"

namespace Varkel {
class Joint;
class Rigidbody;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// A joint on a kinematic body whose object is active only while something hangs from it.
class JointModule {
    VARKEL_RECORD(JointModule);

    Ref<Joint> joint;

    void EnsureInit();
    Rigidbody* ConnectedBody() const;
    /// Null lets go. A second body does not replace the first.
    void SetConnectedBody(Rigidbody* body);

private:
    Ref<Rigidbody> _body;
};

}  // namespace Varkel::Kolvark
