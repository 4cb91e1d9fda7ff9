#pragma once

#include <optional>

#include "platform/base/object.h"
#include "platform/math/quaternion.h"

namespace Varkel {
class Rigidbody;
class Transform;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Turns a character's head toward something.
class CharacterLookAtModule {
public:
    void Init(HoldableCharacter& character);

    /// Turns over `time` seconds. A sticky look then goes on following the target.
    void Enable(Transform& target, float time, bool sticky);
    /// Ends the turn; a sticky look goes on.
    void Reset();
    /// Ends the look altogether.
    void ResetSticky();
    /// Moves the head back to how it was when the last look began, if one has.
    void RestoreOriginalRotation();

    bool Enabled() const { return _enabled; }
    bool Sticky() const { return _sticky; }

    void FixedUpdate();

private:
    Rigidbody& Head() const;
    Quaternion Toward(const Transform& target) const;
    void FreeHead();
    void Turn();

    Ref<HoldableCharacter> _owner;
    Ref<Transform> _target;
    /// The head's rotation when the look began; the resets leave it alone.
    std::optional<Quaternion> _rot;
    float _time = 0;
    float _timeSoFar = 0;
    bool _enabled = false;
    bool _sticky = false;
};

}  // namespace Varkel::Kolvark
