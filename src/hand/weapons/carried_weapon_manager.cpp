/*
 * Hands out the weapon picked in the menu and turns it into a power-up when the hand grabs a
 * character. The selection is stored when it is made, because the grab that uses it may come much
 * later. The start of play, the enemy team's death and changes of hold refresh the menu, whose
 * offer depends on the state they leave behind.
 */
#include "hand/weapons/carried_weapon_manager.h"

#include "characters/character/holdable_character.h"
#include "flow/items/item_set.h"
#include "flow/levels/base_level_player.h"
#include "flow/menus/level_start_menu.h"
#include "hand/hand_character.h"
#include "hand/status/hand_status_module.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "hand/weapons/power_up_menu.h"
#include "hand/weapons/weapon_manager.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

constexpr int kEnemyTeam = 1;
constexpr int kStartMenu = 0;
constexpr int kWarningAnimation = 0;

}  // namespace

VARKEL_FIELDS(CarriedWeaponManager, weaponManager, warningManager, contentIndex);
VARKEL_FIELDS(CarriedWeaponManager::WarningManager, leftHealthPercentageForWarning);

void CarriedWeaponManager::WarningManager::OnDamaged(const CarriedWeaponManager& manager) {
    const HandStatusModule& status = manager.handCharacter->StatusModule();
    // Returning here leaves the flag alone, so a drop while the menu is closed can still warn at a
    // later hit.
    if (!manager.hudManager.IsMenuOpen() || !status.Active() || !status.IsAlive()) return;
    const bool isLow = status.CurrentHealth() / status.TotalHealht() < leftHealthPercentageForWarning;
    // The animation plays on the drop below the limit, and not again until a hit leaves the health
    // at or above it. With a limit of 0.3 and 100 health, hits down to 25 and then 20 play it
    // once.
    if (!std::exchange(_warningGiven, isLow) && isLow) manager.hudManager.Menu()->PlayExtraAnims(kWarningAnimation);
}

void CarriedWeaponManager::OnHandStarted() {
    BaseWeaponManager::OnHandStarted();
    BaseLevelPlayer& player = handCharacter->Player();
    CharacterData::GetForPlayer(player).OnTeamDie.Add(this, [this](int team) {
        _gameEnded |= team == kEnemyTeam;
        UpdateMenuState();
    });
    // The callback may run after this manager has gone, hence the checked handle.
    LevelStartMenu::OpenMenu(player, kStartMenu, [self = Ref(this)] {
        if (!self) return;
        self->_gameStarted = true;
        self->UpdateMenuState();
    });
    handCharacter->onDamaged.Add(this, [this](HandCharacter&) { warningManager.OnDamaged(*this); });
}

bool CarriedWeaponManager::Carrying() const {
    return static_cast<bool>(_currentWeapon);
}

bool CarriedWeaponManager::CanUsePowerup() const {
    return !IsStationActive() && (!handCharacter->joint.Holded() || HeldCharacter());
}

bool CarriedWeaponManager::OffersWeapons() const {
    return _gameStarted && !_gameEnded && !Carrying() && CanUsePowerup();
}

bool CarriedWeaponManager::AcceptsSelection() const {
    // On a road the hand's own flight is always off, which must not count as busy.
    const HandCharacter& hand = *handCharacter;
    const bool isBusy = hand.weaponManagers.RunnerModeEnabled()
                            ? hand.EquippedWeapon() || hand.damageHandler.CooldownActive()
                            : hand.IsBusy();
    // A held character makes the item a power-up, which needs `weaponManager`; a free hand does
    // not.
    return CanUsePowerup() && !isBusy && (weaponManager || !HeldCharacter());
}

void CarriedWeaponManager::WeaponSelected(ItemSet& set, int id) {
    if (!AcceptsSelection()) return;
    _set = set;
    _id = id;
    if (HeldCharacter()) return UseAsPowerUp();

    const Ref<BaseCarryWeapon> weapon = set.items[id].TryGetContent<BaseCarryWeapon>(contentIndex);
    handCharacter->shouldHold.Renew(this, &CarriedWeaponManager::ShouldHold);
    // Stored before Init, so Carrying is already true, and the grab filter in force, while the
    // weapon sets itself up.
    _currentWeapon = CreateWeapon(weapon->GetSceneObject()).GetComponent<BaseCarryWeapon>();
    _currentWeapon->Init(*handCharacter);
    UpdateMenuState();
}

bool CarriedWeaponManager::ShouldHold(Holdable& holdable) const {
    // A weapon that removes itself leaves the filter on the hand.
    return !Carrying() || dynamic_cast<HoldableCharacter*>(&holdable);
}

void CarriedWeaponManager::OnHoldStateChanged() {
    handCharacter->shouldHold.Remove(this, &CarriedWeaponManager::ShouldHold);
    // Forgotten first: a power-up may let go at once, which leads back here.
    if (const Ref<BaseCarryWeapon> weapon = std::exchange(_currentWeapon, nullptr)) {
        weapon->Finish(BaseCarryWeapon::AfterExit::Destroy);
        if (!_gameEnded) UseAsPowerUp();  // The run after the last kill needs its character whole.
    }
    UpdateMenuState();
}

void CarriedWeaponManager::UseAsPowerUp() {
    // `_set` is filled by now, as both callers run after WeaponSelected has stored it. Without a
    // weapon manager, a grab just ends the carried weapon.
    if (weaponManager) weaponManager->UseWeapon(*_set, _id);
}

}  // namespace Varkel::Kolvark
