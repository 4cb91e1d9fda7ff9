#pragma once

#include "core/effects/a_reusable_item.h"
#include "core/effects/reusable_reference.h"
#include "fatalities/station.h"
#include "minigame/mini_game_helper.h"

namespace Varkel {
class Collider;
}

namespace Varkel::Kolvark {

/// Pulls the figure's head into the bowl and flushes and hits it with each tap. After the last tap the figure takes a
/// point of damage, a survivor goes on stunned, and the toilet waits for the next one.
class Toilet : public Station, public IFatalityExtended {
    VARKEL_TYPE(Toilet, Station);

    ReusableReference hitSoundEffect;
    ReusableReference fatalityEndSoundEffect;
    Ref<MiniGameHelper> miniGame;
    /// Where the head is pulled and held.
    Ref<Transform> headPos;
    /// Where the hand comes back.
    Ref<Transform> handPos;
    Ref<AReusableItem> hitEffect;
    /// From the start of the hitting to the last tap.
    Ref<AReusableItem> tapTapEffect;
    Ref<AReusableItem> vibration;
    Ref<Animator> animator;
    /// Played on layer 0 from its start on every tap.
    AnimatorId hitAnim;
    /// How near the head must come to `headPos` before the hitting starts.
    float distanceToTake = 0;
    /// The pull's speed and gain.
    float pullForce = 5;
    int tapcountToDieCharacter = 0;
    float stunAfterApply = 3;
    /// The toilet's solid parts, off while the head is pulled in.
    std::vector<Ref<Collider>> colliders;
    /// Carried for the template's sake.
    float distanceToPull = 0;

    Toilet() : Station("Toilet") {}

    void PlayHitSoundEffect() override;
    bool IsHitting() const { return _hittingStarted; }
    int Taps() const { return _tapCounter; }

private:
    MiniGameHelper* HelperSetting() const override { return miniGame.Get(); }
    void FUpdate() override;
    void NUpdate() override;
    void OnDestroy() override;

    void TakeOver(HoldableCharacter& character);
    void PullIn();
    void HoldHead();
    void Hit();
    void Kill();
    void SetColliders(bool enabled) const;

    int _tapCounter = 0;
    bool _hittingStarted = false;
    bool _isRotationCorrect = false;
    bool _disabled = false;
    TapDetector _previousInput;
    /// The figure whose head is pulled into the bowl and held there.
    Ref<HoldableCharacter> _stretched;
};

}  // namespace Varkel::Kolvark
