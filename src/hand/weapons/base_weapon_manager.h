#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class ItemSet;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HandCharacter;
class HoldableCharacter;
class PowerUpMenu;

/// Offers the player's weapons in a menu for as long as one can be used. It sits on the hand's root.
class BaseWeaponManager : public Behaviour {
    VARKEL_TYPE(BaseWeaponManager, Behaviour);

    /// Owns the menu. While it animates, only the latest request to open or close is kept.
    class HudManager {
        VARKEL_RECORD(HudManager);

        Ref<PowerUpMenu> powerUpMenuRes;

        /// What was last asked for.
        bool IsMenuOpen() const { return _isMenuOpen; }
        /// Null before the first request.
        PowerUpMenu* Menu() const;
        void SetMenuOpen(BaseWeaponManager& manager, bool open);
        void AnimFinished(BaseWeaponManager& manager);

    private:
        enum class NextAction { None, Open, Close };

        void Switch(BaseWeaponManager& manager, bool open);

        Ref<PowerUpMenu> _menu;
        NextAction _nextAction = NextAction::None;
        bool _animPlaying = false;
        bool _isMenuOpen = false;
    };

    Ref<HandCharacter> handCharacter;
    Ref<ItemSet> weaponSet;
    HudManager hudManager;

    /// Whether this is the manager in charge. These hide the component's own flag.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Whether `WeaponSelected` would put the item to use right now.
    virtual bool AcceptsSelection() const = 0;
    virtual void WeaponSelected(ItemSet& set, int id) = 0;

    void MenuAnimFinished(bool /*completed*/) { hudManager.AnimFinished(*this); }

protected:
    void OnCreate() override;
    /// The hand has joined its level.
    virtual void OnHandStarted();
    virtual void OnHoldStateChanged() { UpdateMenuState(); }
    virtual void EnabledStateChanged() { UpdateMenuState(); }

    /// Whether the menu should be open, given that this manager is in charge.
    virtual bool OffersWeapons() const = 0;
    void UpdateMenuState();

    /// The character that the hand holds, or null.
    HoldableCharacter* HeldCharacter() const;
    bool IsStationActive() const;
    /// Copies a weapon's template to where the hand is, upright, as its sibling.
    SceneObject& CreateWeapon(const SceneObject& weapon) const;

private:
    bool _enabled = false;
};

}  // namespace Varkel::Kolvark
