#pragma once

#include <functional>
#include <vector>

#include "core/scheduling/routine_manager.h"
#include "platform/scene/transform.h"

namespace Varkel::Kolvark {

class IFatality;
class MiniGameHelper;

/// What follows a kill: camera cuts and slow motion, and then the level is given back.
/// Its times are seconds of physics time after `Init`, so slow motion stretches them.
class FatalityEndSequence {
    VARKEL_RECORD(FatalityEndSequence);

    struct CameraPositions {
        VARKEL_RECORD(CameraPositions);

        Ref<Transform> cameraPos;
        float startTime = 0;
    };

    /// It must end well before the sequence does, whose last step leaves the time scale as it is.
    struct TimeSlowDown {
        VARKEL_RECORD(TimeSlowDown);

        float startTime = 0;
        float endTime = 0;
        /// The time scale.
        float slowdown = 0;
    };

    /// The first is taken at once; after that, the last in the list that has begun.
    std::vector<CameraPositions> cameraPositions;
    float time = 0;
    /// Where they overlap, the first holds.
    std::vector<TimeSlowDown> slowDowns;
    /// Keeps the camera turned to the character's head.
    bool lookAtCharacter = false;

    /// Whether the helper is switched off at the end.
    enum class AtTheEnd { KeepHelper, ReleaseHelper };
    /// Whether slow motion is kept for the kill that wins the level, or always played.
    enum class SlowDown { OnWin, Always };

    /// Starts the sequence, or starts it over, and ends the scene's wait for the player. `onFinish` may destroy the
    /// sequence's owner.
    void Init(IFatality& fatality, MiniGameHelper& miniGameHelper, AtTheEnd atTheEnd, SlowDown slowDown,
              std::function<void()> onFinish = {});

    /// Sets the time scale for that moment of the sequence, unless the game is paused.
    void ApplySlowDowns(float elapsedTime) const;

    bool IsRunning() const { return !_updateRoutine.IsFinished(); }

private:
    void FUpdate();
    void AimCamera(float elapsed) const;
    void Finish();

    RoutineManager::Routine _updateRoutine;
    Ref<MiniGameHelper> _miniGame;
    Ref<IFatality> _fatality;
    std::function<void()> _onFinish;
    Pose _miniGameCameraTargetBasePose;
    float _startTime = 0;
    bool _finishMiniGameAfterSequence = false;
    bool _applySlowDownDirect = false;
};

}  // namespace Varkel::Kolvark
