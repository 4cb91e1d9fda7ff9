/*
 * Follows the player's choice of skin through a level. Once the hand has started, it puts on the
 * selected skin, and a fixed routine then watches for a different selection. Grabs and releases
 * are passed on to the feature of the current skin, and the end of the level turns off its trail.
 */
#include "hand/skins/hand_skin_manager.h"

#include "flow/context/a_game_context.h"
#include "flow/items/item_set.h"
#include "flow/levels/base_level_player.h"
#include "flow/progress/a_game_progress.h"
#include "hand/hand_character.h"
#include "hand/skins/base_hand_feature.h"
#include "hand/skins/skins.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HandSkinManager, skinAnchor, skinSet);

void HandSkinManager::OnCreate() {
    _hand = GetComponent<HandCharacter>();
    // The selection is read through the hand's level player, so the first skin waits for the hand
    // to start.
    _hand->NotifyOnStart([this](HandCharacter&) { HandStart(); });
    _hand->holdStateChanged.Add(this, &HandSkinManager::OnHoldStateChanged);
}

void HandSkinManager::HandStart() {
    UpdateSkin();
    BaseLevelPlayer& player = _hand->Player();
    player.GetFixedRoutineManager().DoRoutine([this] {
        if (_hand && SelectedIndex() != _selectedId) UpdateSkin();
    });
    player.OnLevelFinish.Add(this, [this](auto&, const auto&) { StopTrail(); });
}

void HandSkinManager::UpdateSkin(int index) {
    // Stored even if the set lacks this skin; the routine then sees no difference and does not ask
    // again on every run.
    _selectedId = index;
    Skins::Wear(*skinSet, index, *_hand, *skinAnchor, _currentFeature);
}

int HandSkinManager::SelectedIndex() const {
    AGameContext* context = _hand->Player().Context();
    if (!context) return skinSet->defaultItem;
    // A try-out wins over the equipped skin: a saved 4 shows item 4 whatever is equipped, and -1
    // falls through to the equipped one.
    int index = context->GameProgressValue().GetInt(kTryOutKey, -1);
    if (index == -1) skinSet->GetEquippedItem(*context, index);
    return index;
}

void HandSkinManager::OnHoldStateChanged(Holdable& holdable, bool held) {
    if (!_currentFeature) return;
    if (!held) return _currentFeature->ObjectReleased(holdable);
    // An earlier listener may have let go already.
    if (_hand->joint.Holded() == &holdable) _currentFeature->ObjectHolded(holdable);
}

void HandSkinManager::StopTrail() {
    if (auto* feature = dynamic_cast<IToggleableHandFeature*>(_currentFeature.Get())) feature->ToggleTrail(false);
}

}  // namespace Varkel::Kolvark
