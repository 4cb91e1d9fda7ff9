#pragma once

#include "hand/weapons/base_weapon_manager.h"
#include "minigame/mini_game.h"

namespace Varkel::Kolvark {

class IWeaponPowerUp;
class MiniGameHelper;

/// What each content of an item of `items/weapons` is, by its place.
enum WeaponContent { kPowerUpContent = 0, kCarriedContent = 1, kIconContent = 3, kPreviewContent = 4 };

/// Starts power-ups on the character that the hand holds. Its menu is open while there is one.
class WeaponManager : public BaseWeaponManager, public IMiniGame {
    VARKEL_TYPE(WeaponManager, BaseWeaponManager);

    /// Has the level while a weapon is being presented.
    Ref<MiniGameHelper> showOffMiniGame;

    /// The template of an item's power-up.
    static const SceneObject& GetWeaponReferance(const ItemSet& set, int id);

    bool CanUsePowerup() const { return !IsStationActive() && HeldCharacter(); }
    bool AcceptsSelection() const override { return CanUsePowerup(); }
    void WeaponSelected(ItemSet& set, int id) override { UseWeapon(set, id); }

    /// These do nothing unless `CanUsePowerup`.
    void UseWeapon(const SceneObject& powerUp);
    void UseWeapon(const ItemSet& set, int id) { UseWeapon(GetWeaponReferance(set, id)); }
    /// Presents the item's power-up without using it.
    void ShowWeapon(const ItemSet& set, int id);

    BaseLevelPlayer& Player() const override;
    HoldableCharacter* Character() const override { return HeldCharacter(); }
    /// Always empty, so that a presentation is not reported.
    const std::string& Name() const override;
    void SetName(std::string) override {}

private:
    bool OffersWeapons() const override { return CanUsePowerup(); }
    IWeaponPowerUp& CreatePowerUp(const SceneObject& powerUp) const;
};

}  // namespace Varkel::Kolvark
