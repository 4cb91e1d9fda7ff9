#pragma once

#include "fatalities/pools/lava_melt_game.h"

namespace Varkel {
class Animator;
class AReusableItem;
class ParticleSystem;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// An aquarium of piranhas. The fish swim about until a character is dipped in; then those that bit it show once they
/// are under water, the rest jump while it is pushed down, and whatever goes under is eaten away. It works again and
/// again.
class PiranaMiniGame : public AEnemySinkFatality {
    VARKEL_TYPE(PiranaMiniGame, AEnemySinkFatality);

public:
    /// The fish eat just as lava burns: a slice off whatever is below the bottom point, at most this often.
    using BurnModule = LavaMeltGame::BurnModule;

    /// Seconds for the hand to get over the pool, in which the player is ignored.
    float initialCooldown = 1.5f;
    /// The template of a fish.
    Ref<SceneObject> piranha;
    BurnModule burnModule;
    /// Seconds that the water splashes after the character was last pushed down.
    float eatTime = 0;
    /// Fish that swim about; a fraction makes one more.
    float piranhaCount = 0;
    /// The aquarium, whose bool "Splash" is set while it splashes.
    Ref<Animator> akvaryumAnim;
    Ref<ParticleSystem> suEffeck;
    /// Played once while the water splashes.
    Ref<AReusableItem> vibration;

    PiranaMiniGame() : AEnemySinkFatality("Pirana") {}

    /// Whether the water is splashing, which makes the fish jump.
    bool IsEating() const { return isEating; }
    bool CanCut() const { return canCut; }

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void FUpdate() override;
    void Finish() override;
    void EndEffectPlayed() override;

    void StartGame();
    void Dip();
    void LatchFish(HoldableCharacter& character);
    void Eat();
    void StopEating();

    float _startTime = 0;
    bool isEating = false;
    bool canCut = false;
    bool _vibrationPlaying = false;
    RoutineManager::Routine _stopEating;
};

}  // namespace Varkel::Kolvark
