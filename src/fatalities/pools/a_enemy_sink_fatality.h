#pragma once

#include "core/effects/reusable_reference.h"
#include "fatalities/modules/rigidbody_dragger.h"
#include "fatalities/station.h"
#include "minigame/mini_game_helper.h"
#include "platform/math/animation_curve.h"

namespace Varkel::Kolvark {

class CharacterCutter;

/// Base of the pools, into which the hand dips the character without letting go. A tap pushes it down, holding keeps
/// it sinking and letting go lifts it, until it is too deep to come back.
class AEnemySinkFatality : public Station {
    VARKEL_TYPE(AEnemySinkFatality, Station);

    /// Turns the player's presses into the height of the hand. Speeds are in units a second.
    class MovementManager {
        VARKEL_RECORD(MovementManager);

        /// What heights are measured from, in the station's space.
        Vector3 bottomPoint = kZero;
        /// The height at the start, and the greatest.
        float movementRange = 0;
        /// Of rising, and of the final sinking.
        float speed = 0;
        /// A tap takes the hand down this far, over this many seconds.
        float inputDescentAmount = 0;
        float inputDescendTime = 0;
        /// The speed of sinking while the press lasts, by the seconds since its tap ran out.
        AnimationCurve descentMovementLoop;
        RigidbodyDragger dragger;

        float CurrentHeight() const { return _currentHeight; }
        /// Whether the screen has been pressed at all in this scene.
        bool ControlsTouched() const { return _controlsTouched; }
        Vector3 GetWorldBottomPoint(const AEnemySinkFatality& game) const;

        void Start(const AEnemySinkFatality& game);
        /// One physics step, which ignores the player when `passive`. Returns how far the hand rose: negative when it
        /// sank, and 0 while a tap takes it down.
        float FixedUpdate(AEnemySinkFatality& game, bool passive);

    private:
        float FollowInput(bool pressed);
        static Quaternion HandRotation(const AEnemySinkFatality& game);

        TapDetector _taps;
        float _currentHeight = 0;
        float _descentStartTime = -kInfinity;
        float _descentloopStartTime = 0;
        bool _controlsTouched = false;
    };

    /// Begins below `killHeight`: the end effect after `effectDelay` seconds, and `Finish` after `duration`.
    class EndSequence {
        VARKEL_RECORD(EndSequence);

        float killHeight = 0;
        float duration = 0;
        float effectDelay = 0;

        bool Started() const { return _started; }
        void GameStarted() { _effectPlayed = _started = false; }
        void Update(const MovementManager& mod, AEnemySinkFatality& game);

    private:
        float _startTime = 0;
        bool _started = false;
        bool _effectPlayed = false;
    };

    /// Optional: the helper on the station's own object when not set.
    Ref<MiniGameHelper> miniGame;
    EndSequence endSequence;
    MovementManager movementManager;
    /// Plays at the bottom point as the character goes under. Optional: the character's own lava end effect when not
    /// set, so that a pool of its own kind needs nothing of the character's template.
    ReusableReference endEffect;

protected:
    using Station::Station;

    MiniGameHelper* HelperSetting() const override { return miniGame.Get(); }

    /// Ends the scene. It must switch the helper off, or it is called again in the next step.
    virtual void Finish() = 0;
    virtual void EndEffectPlayed() {}

    /// Takes the character over for the dip: the helper takes the level, the figure cries in the hand, cut by what
    /// is below the bottom point and passing through everything, and the movement starts at the top.
    void Immerse();
    /// Gives the hand back halfway up, and the character dies out of sight.
    void Surface();
    /// The character's cutter, from `Immerse` to `Surface`.
    CharacterCutter& Cutter() const;

private:
    void PlayEndEffect();

    Ref<CharacterCutter> _cutter;
};

}  // namespace Varkel::Kolvark
