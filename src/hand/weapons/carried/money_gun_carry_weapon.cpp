/*
 * Lets the hand pile up notes until it touches a tagged gun, then holds that gun instead. Trigger
 * contacts reach TryCollectCollidedObject, which handles guns itself and leaves the rest to the
 * base. Taking a gun changes the state at once, while the gun is shown only after
 * handEffectSpawnDelay; collisions lead to a grab only in the gun state.
 */
#include "hand/weapons/carried/money_gun_carry_weapon.h"

#include "hand/hand_character.h"
#include "platform/base/log.h"
#include "platform/physics3d/collider.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kSecondGripSeconds = 0.2f;

}  // namespace

VARKEL_FIELDS(MoneyGunCarryWeapon, onGunCollected, onGunStacked);

void MoneyGunCarryWeapon::Init(HandCharacter& hand) {
    MoneyStackingWeapon::Init(hand);
    BeginStacking();
    TryUpdateAnimation();
    InitStackedMoneys();
    // The extra hands may only have been dressed by then.
    Later(kSecondGripSeconds, [this] { TryUpdateAnimation(); });
}

void MoneyGunCarryWeapon::HandleCollision(BodyCollider& /*sender*/, const Collision& collision) {
    Log::Info("MoneyGun HandleCollision");
    if (HoldingGunActive()) Hand().TryHold(collision);
}

void MoneyGunCarryWeapon::TryCollectCollidedObject(SceneObject& object) {
    if (object.HasTag(collectable_money_gun_tag)) return TryTakeGun(object);
    MoneyStackingWeapon::TryCollectCollidedObject(object);
}

void MoneyGunCarryWeapon::TryTakeGun(SceneObject& object) {
    if (HoldingGunActive()) return;
    // Read before the object is destroyed, because the effect is spawned at this place.
    const Vector3 where = object.GetTransform().Position();
    object.Destroy();
    // Nothing more is collected.
    if (collactableCollider) collactableCollider->GetSceneObject().Destroy();
    onGunCollected.SpawnItem(where);
    _state = State::HoldingGun;
    Later(handEffectSpawnDelay, [this] { ShowGun(onGunStacked); });
}

}  // namespace Varkel::Kolvark
