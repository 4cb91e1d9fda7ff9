#pragma once

#include <vector>

#include "characters/character/holdable_character.h"
#include "core/containers/pool.h"
#include "core/effects/reusable_reference.h"
#include "fatalities/props/bee.h"
#include "fatalities/props/station_prop.h"

namespace Varkel {
class Collider;
class MeshRenderer;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HoldableInfluencer;

/// A hive that the hand carries to a character: its swarm leaves it, circles the character and stings it, one bee
/// after another, and the last sting is a lethal hit. Until the hive is picked up, the hand drops whomever it
/// carries near it.
class Beehive : public StationProp {
    VARKEL_TYPE(Beehive, StationProp);

public:
    enum class State { Ready, Carried, Chasing, PostEvents };

    /// One bee of the swarm, and where it will sting.
    struct BeeRef {
        VARKEL_RECORD(BeeRef);

        int muscleIndex = 0;
        /// Empty once it has stung.
        Ref<Bee> bee;
        /// Physics-clock time at which it stops circling and dives.
        float stungTime = 0;
        bool stungMode = false;
    };

    /// The attack on one character.
    struct CatchModule {
        VARKEL_RECORD(CatchModule);

        /// Seconds that each bee circles the victim before it dives.
        float minBeeStungTime = 0, maxBeeStungTime = 0;

        HoldableCharacter* Target() const { return _target.Get(); }
        void StartFollow(Beehive& hive, HoldableCharacter& victim);
        /// Moves every bee that has not stung yet; false when there was none.
        bool UpdateBees();

    private:
        void Sting(BeeRef& entry, Transform& muscle);

        Ref<HoldableCharacter> _target;
        Ref<Beehive> _beehive;
    };

    /// Of the sphere on which new bees appear, times the hive's scale.
    float beeSpawnRadius = 0;
    int beeCount = 0;
    Pool<Bee> beeRes;
    Ref<Collider> characterDetector;
    CatchModule catchModule;
    /// Of a victim that lives through the hit.
    float stunAfterApply = 2;
    Bee::FollowModule hiveFollow;
    Bee::FollowModule humanFollow;
    /// How near the carried hive a character is attacked.
    float beeAttackDistance = 0;
    float idleRunAwayDistance = 0;
    /// Spawned on the stung limb. Its first item's first child is the mark that stays.
    ReusableReference stungEffect;
    /// The zone round the hive, whose characters may be attacked and whose enemies keep clear of it.
    Ref<HoldableInfluencer> detector;

    Beehive() : StationProp("BeeAttack", 5) {}

    State CurrentState() const { return _state; }
    HoldableCharacter* Character() const override { return catchModule.Target(); }
    /// The marks on the victim.
    const std::vector<Ref<MeshRenderer>>& Stings() const { return _stungs; }

    bool CanBeHolded() const override { return _state == State::Ready; }
    void Holded(HandCharacter& hand) override;

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void FUpdate();
    void KeepSwarm();
    void CircleSwarm();
    void DropWhatTheHandCarries() const;
    void AttackTheNearest();
    void Chase();
    void HitTheVictim();

    std::vector<BeeRef> _currentBees;
    State _state = State::Ready;
    std::vector<Ref<MeshRenderer>> _stungs;
};

}  // namespace Varkel::Kolvark
