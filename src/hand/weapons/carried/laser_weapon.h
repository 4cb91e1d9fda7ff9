#pragma once

#include <map>
#include <set>
#include <vector>

#include "core/effects/reusable_reference.h"
#include "hand/weapons/carried/base_carry_weapon.h"

namespace Varkel::Kolvark {

class HoldableCharacter;
class RunAwayFromMe;

/// Burns heads from a distance. Whoever stays in the beam zone becomes a candidate; now and then the laser shoots the
/// newest candidate in front of its tip, whose face then swells, whose head bursts, and who dies. A solid contact of
/// the zone grabs like the hand.
class LaserWeapon : public BaseCarryWeapon {
    VARKEL_TYPE(LaserWeapon, BaseCarryWeapon);

public:
    using Character = HoldableCharacter;

    /// Sits on the zone's copy and passes its trigger stays and exits to the laser.
    class TriggerStayNotifier : public Behaviour {
        VARKEL_TYPE(TriggerStayNotifier, Behaviour);

    public:
        Ref<LaserWeapon> weapon;

    private:
        void OnTriggerStay(Collider& other) override;
        void OnTriggerExit(Collider& other) override;
    };

    Ref<Transform> fireRecoveryPoint;
    Ref<Transform> laserTip;
    float timeToBeginHeadplode = 0.3f;
    float timeToEndHeadplode = 0.8f;
    float timeToDie = 1;
    float fireCooldown = 0.5f;
    Vector3 headplosionEffectOffset = kZero;
    ReusableReference onHeadplosionEffect;
    ReusableReference laserbeamEffect;
    /// What the anchor faces each frame.
    Ref<Transform> lookAt;

    LaserWeapon() : BaseCarryWeapon("Laser") {}

    void Init(HandCharacter& hand) override;
    void Finish(AfterExit afterExit) override;

    void HandleTriggerStay(Collider& other);
    void HandleTriggerExit(Collider& other);

    void BeginHeadplode(Character& character);
    void EndHeadplode(Character& character);
    void EndCharacter(Character& character);

    /// The stages, for whoever watches.
    const std::vector<Ref<Character>>& Candidates() const { return _toHeadplode; }
    const std::vector<Ref<Character>>& Dead() const { return _dead; }

private:
    /// A spawned effect, valid only while its item plays this same run.
    struct Beam {
        Ref<Character> character;
        Ref<AReusableItem> item;
        int runId = 0;

        void Stop() const;
    };

    void OnFrame() override;
    void Fire();
    bool IsStaged(const Character& character) const;
    bool IsLeaving() const;
    void SetEnemiesFleeing(bool fleeing);

    float _fireTimeSoFar = 0;
    std::set<const Character*> _processed;
    std::vector<Ref<Character>> _toHeadplode;
    std::vector<Ref<Character>> _hold;
    std::vector<Ref<Character>> _begun;
    std::vector<Ref<Character>> _ended;
    std::vector<Ref<Character>> _dead;
    /// Kept beside their characters, so that the beam of one whose object has gone can still be stopped.
    std::vector<Beam> _beams;
    std::map<const Character*, float> _times;
    Ref<RunAwayFromMe> _runAwayBehaviour;
};

}  // namespace Varkel::Kolvark
