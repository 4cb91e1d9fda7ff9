#pragma once

#include <array>
#include <string>

#include "characters/ai/holdable_influencer.h"
#include "characters/ai/priority_list.h"
#include "characters/driver/ragdoll_character.h"

namespace Varkel {
class AReusableItem;
class SphereCollider;
}  // namespace Varkel

namespace Varkel::Kolvark {

class PuppetRunAwayBehaviour;
class BaseWeapon;

/// Makes a character flee from dangers and, when armed, attack targets.
class HoldableCharacterAI : public Behaviour {
    VARKEL_TYPE(HoldableCharacterAI, Behaviour);

    class IState {
    public:
        virtual void OnStart(HoldableCharacterAI& ai) = 0;
        virtual void OnFixedUpdate(HoldableCharacterAI& ai) = 0;
        virtual void OnEnd(HoldableCharacterAI& ai) = 0;

    protected:
        ~IState() = default;
    };

    /// Sits on the hip and keeps the zones that it touches.
    class Detector : public Behaviour {
        VARKEL_TYPE(Detector, Behaviour);

        Ref<HoldableCharacterAI> ai;

        /// Enters the touched zones that are now near enough, and leaves those no longer touched.
        void Refresh();
        /// The highest-ranked zone of a type that the character is in, or null.
        HoldableInfluencer* GetActive(HoldableInfluencer::Type type) { return ListOf(type).Active(); }

    protected:
        void OnTriggerEnter(Collider& other) override;
        void OnTriggerExit(Collider& other) override;
        void OnDisable() override { _contacts.clear(); }

    private:
        using List = PriorityList<HoldableInfluencer>;

        List& ListOf(HoldableInfluencer::Type type) { return _influencers.at(static_cast<int>(type)); }
        void DropLeftZones(List& list);

        std::array<List, 3> _influencers;
        /// One entry for each contact: the hip and its reach can touch the same zone.
        std::vector<Ref<HoldableInfluencer>> _contacts;
    };

    /// A daze on the feet, unlike the driver's stun, which is limp.
    class StunModule final : public RagdollCharacter::IBehaviour {
        VARKEL_RECORD(StunModule);

        Ref<AReusableItem> stunEffect;

        bool IsStunned() const { return _active; }
        /// Replaces the end time of a running stun, even by an earlier one.
        void ApplyStun(HoldableCharacterAI& ai, float time);
        /// Whether the stun goes on.
        bool Update(HoldableCharacterAI& ai);
        void EndStun(HoldableCharacterAI& ai);

        void PuppetUpdate(RagdollCharacter& character) override { character.ClearInputs(); }
        int Priority() const override { return 25; }

    private:
        float _endTime = 0;
        bool _active = false;
    };

    /// The remote value that overrides `weaponActive`; empty for none.
    std::string remote_weaponActive = "enemy_weapons_enabled";
    /// Whether `SetWeapon` arms it.
    bool weaponActive = false;

    HoldableCharacter& Character() const;
    /// The hip.
    Rigidbody& Body() const;

    /// Null without a usable weapon.
    BaseWeapon* CurrentWeapon() const;
    /// Puts a copy of a weapon's template in its hand.
    void SetWeapon(const BaseWeapon& weaponRes);

    bool IsStunned() const { return _stunModule.IsStunned(); }
    /// Dazes it for `duration` seconds or until it is grabbed; it loses a melee weapon.
    void ApplyStun(float duration);
    void RemoveStun() { _stunModule.EndStun(*this); }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    int ExecutionOrder() const override { return RagdollCharacter::kExecutionOrder - 1; }

private:
    class RunAwayState final : public IState {
    public:
        Ref<HoldableInfluencer> danger;

        void OnStart(HoldableCharacterAI& ai) override;
        void OnFixedUpdate(HoldableCharacterAI& ai) override;
        void OnEnd(HoldableCharacterAI& ai) override;
    };

    IState* PickCurrentState();
    void SwitchState(IState* state);

    Ref<PuppetRunAwayBehaviour> _runAwayBehaviour;
    Ref<HoldableCharacter> _character;
    Ref<Detector> _detector;
    Ref<SphereCollider> _targetDetector;
    Ref<BaseWeapon> _currentWeapon;
    StunModule _stunModule;
    RunAwayState _runAwayState;
    IState* _currentState = nullptr;
};

}  // namespace Varkel::Kolvark
