#pragma once

#include <memory>

#include "flow/progress/level_result.h"
#include "level/runtime/level_player.h"

namespace Varkel {

class AGameContext;

/// A level player that keeps a result and can finish, once.
class BaseLevelPlayer : public LevelPlayer {
    VARKEL_TYPE(BaseLevelPlayer, LevelPlayer);

    struct LevelFinishParams {
        /// Seconds of game time before the flow controller acts on the finish.
        float menuDelay = 0;
        bool success = false;
    };

    Event<BaseLevelPlayer&, const LevelFinishParams&> OnLevelFinish;
    Event<BaseLevelPlayer&, int> OnLevelChallengeChange;
    Event<BaseLevelPlayer&, float> OnScoreChange;

    /// The game context of the level that `player` plays. Throws when it is not played through the flow.
    static AGameContext& ContextOf(const LevelPlayer& player);
    /// Throws `InvalidCastError` for any other kind of player.
    static BaseLevelPlayer& From(LevelPlayer& player);

    /// Set before the level is played; null for a player that runs without the flow.
    AGameContext* Context() const;
    void SetContext(AGameContext* context);

    /// This play's result; a fresh one is made when the level starts.
    const std::shared_ptr<LevelResult>& SaveData() const { return _saveData; }
    /// The class of the result.
    virtual const TypeInfo& DataType() const { return LevelResult::StaticType(); }

    float Score() const { return _saveData->score; }
    void SetScore(float score);
    int LevelChallenge() const { return _saveData->levelChallenge; }
    void SetLevelChallenge(int challenge);

    /// What the level's components say can be reached.
    float TotalScore() const { return _totalScore; }
    void SetTotalScore(float total) { _totalScore = total; }
    int TotalChallenge() const { return _totalChallenge; }
    void SetTotalChallenge(int total) { _totalChallenge = total; }

    bool IsFinished() const { return _isFinished; }
    /// False, with no effect, when the level has finished before.
    bool FinishGame(bool success, float delay);

    /// A component that throws while it starts counts as a failed load, so that nobody waits for the start.
    void StartGame() override;

protected:
    /// Leaves a level that is already assigned for the flow controller to play.
    void OnCreate() override;

private:
    std::shared_ptr<LevelResult> _saveData = std::make_shared<LevelResult>();
    Ref<AGameContext> _context;
    float _totalScore = 0;
    int _totalChallenge = 0;
    bool _isFinished = false;
};

/// Base of a player whose result is a `T`.
template <std::derived_from<LevelResult> T>
class TypedLevelPlayer : public BaseLevelPlayer {
public:
    const TypeInfo& DataType() const override { return T::StaticType(); }
};

}  // namespace Varkel
