#pragma once

#include "platform/base/object.h"

namespace Varkel {
class Rigidbody;
class Transform;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Keeps equipment in a character's hands and on its head.
class CharacterHoldModule {
    VARKEL_RECORD(CharacterHoldModule);

    void Init(HoldableCharacter& character);

    /// From now on `body` is steered to the hand in each physics step.
    void Hold(Rigidbody& body, bool right);
    void Release(bool right);

    /// These make `equipment` a child of the body part instead.
    void AddHandEquipment(Transform& equipment, bool right);
    void AddHeadEquipment(Transform& equipment);

    void FixedUpdate();

private:
    Ref<Rigidbody> _rightEquipmant, _leftEquipment, _headEquipment;
    Ref<HoldableCharacter> _chr;
};

}  // namespace Varkel::Kolvark
