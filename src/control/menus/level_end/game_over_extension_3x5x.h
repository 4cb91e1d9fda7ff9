#pragma once

#include "control/menus/level_end/level_end_extension.h"

namespace Varkel::Kolvark {

/// The other level-end screen: a needle swings over five zones, and an ad pays the level's coins times the multiplier
/// that the tap stops it on.
class GameOverExtension3x5x : public LevelEndExtension {
    VARKEL_TYPE(GameOverExtension3x5x, LevelEndExtension);

    /// Of the outer zones, the inner ones and the middle.
    using Multipliers = std::array<float, 3>;

    std::string event_rw_claim2x3x5x = "rw_dynamicbar";
    /// Goes on without an ad, `getAnimationDelay` seconds after its tap.
    Ref<Button> getButton;
    float getAnimationDelay = 1.25f;
    Ref<AReusableItem> getTakenEffect;
    ReusableReference getButtonOnClickSoundEffect;
    Ref<Label> multiplierText;
    /// Turns its own object about z.
    Ref<Animator> needle;
    /// The borders between the zones from left to right, as degrees of that turn.
    std::array<float, 4> angles{};
    std::array<Ref<Label>, 5> textElements;

    /// The first three numbers of a list such as "2,3,10"; the defaults without that many that can be paid.
    static Multipliers ParseMultipliers(std::string_view list);

    void Prepare(BaseMenu& menu) override;
    /// The multiplier under the needle.
    float DeduceExtraScoreMultiplier() const;
    void ClaimButtonAction() override;
    void GetButtonAction();

private:
    void OnPhysicsStep() override { ShowOffer(); }
    void ShowOffer() const;
    void OnClaimResult(ClaimResult result);

    Multipliers _claimBarMultipliers{};
};

}  // namespace Varkel::Kolvark
