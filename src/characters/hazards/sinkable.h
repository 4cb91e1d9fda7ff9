#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Something that sticks into the first part of a character to touch it.
class Sinkable : public Behaviour {
    VARKEL_TYPE(Sinkable, Behaviour);

    /// Moves this object to `contactPoint` and makes it a child of the body.
    virtual void Attached(HoldableCharacter& character, Rigidbody& body, Vector3 contactPoint);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
};

/// Marks the bills that the money gun sticks into people.
class MoneySinkablePiece : public Component {
    VARKEL_TYPE(MoneySinkablePiece, Component);
};

}  // namespace Varkel::Kolvark
