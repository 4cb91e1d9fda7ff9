#pragma once

#include <string_view>
#include <vector>

#include "core/effects/reusable_reference.h"
#include "hand/weapons/carried/base_carry_weapon.h"

namespace Varkel {
class Collider;
}

namespace Varkel::Kolvark {

/// A carried weapon that picks up bank notes on the course by flying through them, and piles them up in front of the
/// hand until it holds a gun instead. The notes are the children of `moneyStackParent`, shown one by one.
class MoneyStackingWeapon : public BaseCarryWeapon {
    VARKEL_TYPE(MoneyStackingWeapon, BaseCarryWeapon);

public:
    enum class State { StackPhase = 0, HoldingGun = 1 };

    /// Sits on the collector's object and passes whatever enters it to the weapon, whatever the weapon is doing.
    class CollectableTrigger : public Behaviour {
        VARKEL_TYPE(CollectableTrigger, Behaviour);

    public:
        Ref<MoneyStackingWeapon> weapon;

    private:
        void OnTriggerEnter(Collider& other) override;
    };

    static constexpr std::string_view collectable_money_tag = "CollectableMoney";

    /// Notes added to the pile by one picked-up object.
    int increaseStackPerCollectedMoney = 1;
    /// Where the "stacked" effects appear.
    Ref<Transform> weapon;
    Ref<Transform> moneyStackParent;
    /// Hidden until the gun phase.
    Ref<Transform> gun;
    /// The collector trigger.
    Ref<Collider> collactableCollider;
    /// Seconds between a pick-up and its effect at the weapon.
    float handEffectSpawnDelay = 0.2f;
    ReusableReference onMoneyCollect;
    ReusableReference onMoneyStacked;

    using BaseCarryWeapon::BaseCarryWeapon;
    using BaseCarryWeapon::HandleTriggerEnter;

    /// What entered the collector.
    void HandleTriggerEnter(Collider& other);

    bool StackPhaseActive() const { return _state == State::StackPhase; }
    bool HoldingGunActive() const { return _state == State::HoldingGun; }
    /// Notes shown in the pile, and the most it can show.
    int CollectedMoneyCount() const { return _collectedMoneyCount; }
    int MaximumMoneyCount() const { return _maximumMoneyCount; }
    /// The notes of the pile in the order in which they are shown.
    const std::vector<Ref<Transform>>& StackedMoneys() const { return _stackedMoneys; }

protected:
    /// Starts collecting in the stack phase.
    void BeginStacking();
    virtual void TryCollectCollidedObject(SceneObject& object);
    void TryStackMoney(SceneObject& object);
    void InitStackedMoneys();
    /// The extra hands grip the gun or the pile.
    void TryUpdateAnimation();
    /// The gun takes the place of the pile, with `effect` at the weapon.
    void ShowGun(ReusableReference& effect);
    /// After `seconds` on the frame scheduler, unless the weapon has gone by then.
    void Later(float seconds, std::function<void()> action);

    State _state = State::StackPhase;
    int _collectedMoneyCount = 0;
    int _maximumMoneyCount = 0;
    std::vector<Ref<Transform>> _stackedMoneys;
};

}  // namespace Varkel::Kolvark
