#pragma once

#include <functional>
#include <string>

#include "core/scheduling/action_manager.h"
#include "flow/menus/base_menu.h"
#include "platform/math/animation_curve.h"

namespace Varkel {

class BaseLevelPlayer;
class CanvasGroup;
class Image;
class Label;

/// Shows the level's score against the player's coins, fading in when one is collected.
class CoinExtension : public MenuExtension {
    VARKEL_TYPE(CoinExtension, MenuExtension);

    /// Gets how far a count has come from its start.
    using CountCallback = std::function<void(float change)>;

    Ref<Label> scoreText;
    /// What fades: the group or, without one, the image and the text.
    Ref<CanvasGroup> group;
    Ref<Image> image;
    /// Opacity by seconds of game time since the last coin.
    AnimationCurve fadeCurve = AnimationCurve::Constant(0, 1, 1);
    bool ignoreScoreChanges = false;
    /// {0} the value shown, {1} the level's reachable score, {2} the balance, {3} the balance less the value shown.
    std::string formatString = "{0}/{1}";

    float CurrentAmount() const { return _lastScore; }
    void SetCurrentAmount(float amount) { UpdateScore(amount); }
    /// The coin balance.
    float PlayersTotal() const;

    void Prepare(BaseMenu& menu) override;
    void UpdateScore(float score);
    void UpdateScore();

    /// These count in whole coins over real seconds. False, starting nothing, while a count runs.
    bool ChangeCoinsWithAnimation(float changeAmount, float animationTime,
                                  ActionManager::ActionComplete onComplete = {}, CountCallback onUpdate = {});
    bool ChangeValueWithAnimation(float newValue, float animationTime, ActionManager::ActionComplete onComplete = {},
                                  CountCallback onUpdate = {});

private:
    void OnFrame() override;
    void ScoreChanged(BaseLevelPlayer& player, float score);

    ActionManager _actionManager;
    ActionManager::Action _coinAction;
    Ref<MenuManager> _menuManager;
    float _lastCoinCollectedTime = -100;
    float _lastScore = 0;
};

}  // namespace Varkel
