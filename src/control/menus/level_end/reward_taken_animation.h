#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class AReusableItem;
class GameOverMenu;
class Label;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Flies a claimed amount from its button into the level-end screen's score.
class RewardTakenAnimation {
    VARKEL_RECORD(RewardTakenAnimation);

    /// Real seconds of the flight, and of the pause after it.
    float duration = 0.3f;
    float extraDelay = 0.3f;
    /// Optional; the object is shown along with the effect.
    Ref<AReusableItem> takenEffect;
    Ref<SceneObject> forceField;
    /// The amount swells by a quarter of this on its way.
    float extraScale = 1.5f;

    /// `reward` is the label that it starts from. The flying copy is made once, under `parent`.
    void Init(GameOverMenu& menu, Label& reward, Transform& parent);
    /// The menu takes no taps meanwhile.
    void PlayAnim(std::function<void()> onFinish);

private:
    Label& ScoreLabel() const;
    void Fly(float progress) const;
    void Land(bool completed);

    Ref<GameOverMenu> _menu;
    Ref<Label> _rewardScore;
    Ref<Label> _animatingText;
    Vector3 _defaultScale = kOne;
    std::function<void()> _onFinish;
};

}  // namespace Varkel::Kolvark
