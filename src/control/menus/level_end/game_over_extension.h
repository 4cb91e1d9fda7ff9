#pragma once

#include "control/menus/level_end/level_end_extension.h"

namespace Varkel::Kolvark {

/// The standard level-end screen: an ad triples the level's coins.
class GameOverExtension : public LevelEndExtension {
    VARKEL_TYPE(GameOverExtension, LevelEndExtension);

    std::string event_rw_claim3x = "rw_claim3x";
    Ref<Button> noThanksButton;
    /// Seconds from its tap to leaving.
    float noThanksAnimationDelay = 1.25f;
    Ref<AReusableItem> noThanksTakenEffect;
    ReusableReference noThanksButtonOnClickSoundEffect;

    void Prepare(BaseMenu& menu) override;
    void ClaimButtonAction() override;
    void OnNoThanksButtonAction();
};

}  // namespace Varkel::Kolvark
