/*
 * Collects tagged notes through a trigger and shows them as a growing pile, and holds the steps
 * for swapping that pile for a gun. The trigger component passes colliders to HandleTriggerEnter,
 * which ignores them outside the stack phase and otherwise calls the overridable
 * TryCollectCollidedObject. The pile's children are its notes, so InitStackedMoneys has to read
 * them before a note can be shown.
 */
#include "hand/weapons/carried/money_stacking_weapon.h"

#include <algorithm>

#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "platform/physics3d/collider.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

// Places in the hand's holdAnims.
constexpr size_t kGunGrip = 1;
constexpr size_t kPileGrip = 2;

}  // namespace

VARKEL_FIELDS(MoneyStackingWeapon, increaseStackPerCollectedMoney, weapon, moneyStackParent, gun, collactableCollider,
              handEffectSpawnDelay, onMoneyCollect, onMoneyStacked);
VARKEL_FIELDS(MoneyStackingWeapon::CollectableTrigger);

void MoneyStackingWeapon::CollectableTrigger::OnTriggerEnter(Collider& other) {
    if (weapon) weapon->HandleTriggerEnter(other);
}

void MoneyStackingWeapon::BeginStacking() {
    _state = State::StackPhase;
    if (collactableCollider) {
        collactableCollider->GetSceneObject().GetOrAddComponent<CollectableTrigger>().weapon = this;
    }
}

void MoneyStackingWeapon::Later(float seconds, std::function<void()> action) {
    // The action usually captures a plain `this`. The Ref is tested first, so an action that falls
    // due after the weapon is gone does not run.
    Frames().DoAction(
        [self = Ref(this), action = std::move(action)] {
            if (self) action();
        },
        seconds);
}

void MoneyStackingWeapon::HandleTriggerEnter(Collider& other) {
    if (StackPhaseActive()) TryCollectCollidedObject(other.GetSceneObject());
}

void MoneyStackingWeapon::TryCollectCollidedObject(SceneObject& object) {
    if (object.HasTag(collectable_money_tag)) TryStackMoney(object);
}

void MoneyStackingWeapon::TryStackMoney(SceneObject& object) {
    const Vector3 where = object.GetTransform().Position();
    object.Destroy();
    onMoneyCollect.SpawnItem(where);
    Later(handEffectSpawnDelay, [this] { onMoneyStacked.SpawnItem(weapon->Position()); });
    // A full pile still takes the note, and only shows no more.
    if (_collectedMoneyCount >= _maximumMoneyCount) return;

    // With 9 notes shown, 3 more per pickup and room for 10, the count becomes 10 and only the
    // child at index 9 is switched on.
    const int count = std::clamp(_collectedMoneyCount + increaseStackPerCollectedMoney, 0, _maximumMoneyCount);
    for (int i = _collectedMoneyCount; i < count; ++i) {
        if (_stackedMoneys[i]) _stackedMoneys[i]->GetSceneObject().SetActive(true);
    }
    _collectedMoneyCount = count;
}

void MoneyStackingWeapon::InitStackedMoneys() {
    _stackedMoneys.clear();
    _maximumMoneyCount = moneyStackParent->ChildCount();
    for (int i = 0; i < _maximumMoneyCount; ++i) _stackedMoneys.emplace_back(&moneyStackParent->GetChild(i));
}

void MoneyStackingWeapon::TryUpdateAnimation() {
    const std::vector<AnimatorId>& grips = Hand().animationModule.holdAnims;
    const size_t grip = HoldingGunActive() ? kGunGrip : kPileGrip;
    // A hand with too few hold animations leaves the extra hands in their present grip.
    if (grip >= grips.size()) return;
    for (const Ref<SecondHandSkinManager>& extra : hands) {
        if (extra) extra->SetAnimation(grips[grip]);
    }
}

void MoneyStackingWeapon::ShowGun(ReusableReference& effect) {
    effect.SpawnItem(weapon->Position());
    moneyStackParent->GetSceneObject().SetActive(false);
    // Callers must have set the gun state already, or the extra hands would get the pile's grip.
    TryUpdateAnimation();
    gun->GetSceneObject().SetActive(true);
}

}  // namespace Varkel::Kolvark
