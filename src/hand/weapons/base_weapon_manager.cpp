/*
 * Opens and closes the weapon menu as the hand's situation changes. By default a change of the
 * hold, the active station or the enabled flag leads to UpdateMenuState, which asks the derived
 * class whether weapons are on offer and passes on only a real change. HudManager creates the menu
 * at the first request and plays one animation at a time; a request made meanwhile waits in
 * _nextAction until AnimFinished carries it out.
 */
#include "hand/weapons/base_weapon_manager.h"

#include "characters/character/holdable_character.h"
#include "flow/context/a_game_context.h"
#include "flow/items/item_set.h"
#include "flow/levels/base_level_player.h"
#include "flow/menus/menu_manager.h"
#include "hand/hand_character.h"
#include "hand/weapons/power_up_menu.h"
#include "minigame/mini_game_manager.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(BaseWeaponManager, handCharacter, weaponSet, hudManager);
VARKEL_FIELDS(BaseWeaponManager::HudManager, powerUpMenuRes);

PowerUpMenu* BaseWeaponManager::HudManager::Menu() const {
    return _menu.Get();
}

void BaseWeaponManager::HudManager::SetMenuOpen(BaseWeaponManager& manager, bool open) {
    // Leaving before _isMenuOpen is set means the request is not recorded, so the next
    // UpdateMenuState makes it again.
    const AGameContext* context = manager.handCharacter->Player().Context();
    if (!context) return;  // A level played by itself has no saved progress to take weapons from.

    if (!_menu) {
        _menu = Instantiate(*powerUpMenuRes, manager.GetTransform().Parent());
        _menu->OnItemClick.Add(&manager, &BaseWeaponManager::WeaponSelected);
        _menu->acceptsItem.Add(&manager, &BaseWeaponManager::AcceptsSelection);
    }
    _isMenuOpen = open;
    _menu->SetMenuManager(context->GetMenuManager());
    if (!_animPlaying) return Switch(manager, open);
    _nextAction = open ? NextAction::Open : NextAction::Close;
}

void BaseWeaponManager::HudManager::AnimFinished(BaseWeaponManager& manager) {
    _animPlaying = false;
    if (_nextAction != NextAction::None) Switch(manager, _nextAction == NextAction::Open);
}

void BaseWeaponManager::HudManager::Switch(BaseWeaponManager& manager, bool open) {
    // Set before the animation starts: a callback that came at once would clear the flag, and
    // setting it afterwards would leave every later request waiting.
    _animPlaying = true;
    _nextAction = NextAction::None;
    if (open) {
        // The list is refilled at each opening, so it shows the progress of that moment.
        _menu->Prepare();
        _menu->UpdateUI(BaseLevelPlayer::ContextOf(manager.handCharacter->Player()), *manager.weaponSet);
    }
    // The callback may come after the manager is gone, hence the reference that is tested before
    // use.
    _menu->SetEnabledWithAnimation(open, [manager = Ref(manager)](bool completed) {
        if (manager) manager->MenuAnimFinished(completed);
    });
}

void BaseWeaponManager::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) EnabledStateChanged();
}

void BaseWeaponManager::OnCreate() {
    handCharacter->holdStateChanged.Add(this, [this](Holdable&, bool) { OnHoldStateChanged(); });
    // The stations are looked up through the hand's player, so subscribing to them waits until the
    // hand has started.
    handCharacter->NotifyOnStart([this](HandCharacter&) { OnHandStarted(); });
}

void BaseWeaponManager::OnHandStarted() {
    MiniGameManager& stations = MiniGameManager::GetForPlayer(handCharacter->Player());
    stations.onActiveSetupChanged.Add(this, [this](const auto&) { UpdateMenuState(); });
}

void BaseWeaponManager::UpdateMenuState() {
    // A manager that is not in charge asks for a closed menu, whatever the derived class offers.
    const bool open = _enabled && OffersWeapons();
    if (open != hudManager.IsMenuOpen()) hudManager.SetMenuOpen(*this, open);
}

HoldableCharacter* BaseWeaponManager::HeldCharacter() const {
    return dynamic_cast<HoldableCharacter*>(handCharacter->joint.Holded());
}

bool BaseWeaponManager::IsStationActive() const {
    return static_cast<bool>(MiniGameManager::GetForPlayer(handCharacter->Player()).ActiveSetup());
}

SceneObject& BaseWeaponManager::CreateWeapon(const SceneObject& weapon) const {
    const Transform& hand = GetTransform();
    return Instantiate(weapon, hand.Position(), HandCharacter::FlatenRotation(hand.Rotation()), hand.Parent());
}

}  // namespace Varkel::Kolvark
