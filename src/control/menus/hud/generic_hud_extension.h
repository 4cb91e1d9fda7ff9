#pragma once

#include "flow/menus/base_menu.h"
#include "flow/widgets/text_reference.h"
#include "flow/widgets/ui_collection.h"
#include "flow/widgets/ui_item.h"

namespace Varkel {
class BaseLevelPlayer;
class GameHud;
class ScoreExtension;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// The game's part of the HUD: how many enemies are down, and the chest keys.
class GenericHudExtension : public MenuExtension {
    VARKEL_TYPE(GenericHudExtension, MenuExtension);

    /// A row of keys that slides in for a while when one is picked up.
    class ChestModule {
        VARKEL_RECORD(ChestModule);

        /// One for each key that can be held: state 1 when it is, else 0.
        UICollection<UIItem> items;
        /// Optional.
        Ref<AReusableItem> keyEffect;
        Ref<Animator> animator;
        AnimatorId enterAnimation;
        AnimatorId exitAnimation;
        AnimatorId initialAnimation;
        /// Real seconds that the row stays.
        float screenDuration = 0;

        void Prepare(BaseMenu& menu);
        void UpdateKeys(int keyCount);
        void OnKeyCollected(int keyCount);
        void HideKeys() const;

    private:
        Ref<BaseMenu> _menu;
        RoutineManager::Routine _screenDurationAction;
    };

    TextReference enemyCount;
    /// Optional. Kept current until the level finishes, whichever menu over the HUD spends or grants coins.
    Ref<ScoreExtension> coins;
    ChestModule chestModule;

    void Prepare(BaseMenu& menu) override;
    void UpdateEnemyCount();

private:
    void OnFrame() override;
    void OnKeyCollected(int keyCount) { chestModule.OnKeyCollected(keyCount); }
    void OnRestart(GameHud& hud) const;

    Ref<BaseLevelPlayer> _player;
};

}  // namespace Varkel::Kolvark
