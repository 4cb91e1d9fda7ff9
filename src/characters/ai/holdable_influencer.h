#pragma once

#include <string_view>
#include <vector>

#include "platform/math/scalar.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::Kolvark {

class HoldableCharacter;

/// A zone that enemies flee from or attack: the collider on its object, which must belong to a body.
class HoldableInfluencer : public Behaviour {
    VARKEL_TYPE(HoldableInfluencer, Behaviour);

    static constexpr std::string_view kInfluencerTag = "h_influencer";

    enum class Type { None, Danger, AttackTarget };

    /// Among zones of one type an enemy heeds the highest.
    int rank = 0;
    Type type = Type::None;
    /// How near its hip must come, besides touching the collider.
    float enterRadius = kInfinity;

    /// The zone that `collider` is, or null.
    static HoldableInfluencer* TryGetInfluencer(const Collider& collider);

    /// The collider is enabled and disabled with this component.
    Collider* GetCollider() const;
    /// The body that the collider belongs to, or null.
    Rigidbody* Body() const;

    /// A copy of the list of those under the influence; `onlyActiveOnes` leaves out the dead and the undetectable.
    std::vector<HoldableCharacter*> GetCharacters(bool onlyActiveOnes) const;
    void CharacterEntered(HoldableCharacter& character);
    void CharacterExited(HoldableCharacter& character);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MatchCollider();

    Ref<Collider> _collider;
    std::vector<Ref<HoldableCharacter>> _characters;
};

}  // namespace Varkel::Kolvark
