#pragma once

#include "core/effects/a_reusable_item.h"
#include "core/effects/reusable_reference.h"
#include "fatalities/station.h"
#include "machines/hip_catch_module.h"
#include "minigame/mini_game_helper.h"

namespace Varkel::Kolvark {

class Holdable;

/// The hand puts the figure under a spell: it is dragged to a spot, and each tap makes it punch itself, never twice
/// alike in a row, until the last blow knocks it out. It works once.
class SelfBeatingMan : public Station, public IFatalityExtended {
    VARKEL_TYPE(SelfBeatingMan, Station);

    enum class State { Catch, Hypnosis, Complete };

    /// Drags the figure by the hip to its spot and holds it there a while.
    /// Its hold is the time at the spot before the spell takes.
    class CatchModule : public HipCatchModule {
        VARKEL_RECORD(CatchModule, HipCatchModule);

        void Start(SelfBeatingMan& fatality);
        void Update(float deltaTime);

    private:
        SelfBeatingMan* _fatality = nullptr;
    };

    /// The spell over the head, and the taps.
    class HypnosisModule {
        VARKEL_RECORD(HypnosisModule);

        ReusableReference charHeadEffect;
        /// From the head to the spell.
        Vector3 headEffectOffset = kZero;
        /// At the hand, on each blow.
        ReusableReference handControlEffect;

        void Start(SelfBeatingMan& fatality);
        void Update();
        int DoneHits() const { return _doneHitNumbers; }
        void End();

    private:
        void TryHit();
        Vector3 EffectPosition() const;

        SelfBeatingMan* _fatality = nullptr;
        TapDetector _lastInput;
        int _doneHitNumbers = 0;
        Ref<AReusableItem> _headEffect;
    };

    /// The blows themselves.
    class AnimationModule {
        VARKEL_RECORD(AnimationModule);

        /// Seconds from the last blow to the death.
        float lastAnimDuration = 0;
        /// Seconds from a blow to its punch effect.
        float delayForPunchEffect = 0;
        float delayForLastPunchEffect = 0;
        /// How far in front of the head the fist lands.
        float beatAnimZOffset = 0;

        void Start(SelfBeatingMan& fatality);
        /// False, and nothing happens, while the figure is not back in its idle state.
        bool Blow(bool last);
        void Update() const;
        void ResetCryingFace();
        /// An index of the intermediate blows, never the last one again.
        int RandomIndex();

    private:
        bool IsIdle() const;

        SelfBeatingMan* _fatality = nullptr;
        std::vector<AnimatorId> _intermediateHits;
        AnimatorId _lastShot;
        int _prevIndex = -1;
        Ref<AReusableItem> _punchEffect;
        int _punchRun = 0;
        Vector3 _zOffset = kZero;
        bool _isCryingFace = false;
    };

    ReusableReference hitSoundEffect;
    Ref<MiniGameHelper> miniGame;
    int requiredHitNumber = 0;
    CatchModule catchModule;
    HypnosisModule hypnosisModule;
    AnimationModule _animationModule;
    /// Seconds from the death to the hand-back.
    float deathWatchTime = 0;
    /// Where the hand casts the spell from.
    Ref<Transform> handPosition;
    Ref<AReusableItem> tapTapEffect;
    /// Where each fist lands.
    ReusableReference beatEffect;

    SelfBeatingMan() : Station("SelfBeatingMan", 0) {}

    void PlayHitSoundEffect() override;
    /// The hand's veto on grabbing anything while the spell lasts.
    bool ShouldHold(Holdable& holdable) const;
    State CurrentState() const { return _state; }
    bool IsSpent() const override { return _state == State::Complete; }

private:
    MiniGameHelper* HelperSetting() const override { return miniGame.Get(); }
    void FUpdate() override;

    void TakeOver();
    void Kill();
    void GiveBack();

    State _state = State::Catch;
};

}  // namespace Varkel::Kolvark
