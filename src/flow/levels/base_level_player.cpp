#include "flow/levels/base_level_player.h"

#include "flow/context/a_game_context.h"
#include "level/runtime/level.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(BaseLevelPlayer);

BaseLevelPlayer& BaseLevelPlayer::From(LevelPlayer& player) {
    if (auto* result = dynamic_cast<BaseLevelPlayer*>(&player)) return *result;
    throw InvalidCastError("The level must be a BaseLevel.");
}

AGameContext& BaseLevelPlayer::ContextOf(const LevelPlayer& player) {
    const auto* flowPlayer = dynamic_cast<const BaseLevelPlayer*>(&player);
    if (!flowPlayer || !flowPlayer->Context()) throw NullReferenceError("The level is played without a game context.");
    return *flowPlayer->Context();
}

AGameContext* BaseLevelPlayer::Context() const {
    return _context.Get();
}

void BaseLevelPlayer::SetContext(AGameContext* context) {
    _context = context;
}

void BaseLevelPlayer::OnCreate() {
    const Ref<Level> assigned = std::exchange(level, nullptr);
    LevelPlayer::OnCreate();
    level = assigned;
}

void BaseLevelPlayer::StartGame() {
    _saveData.reset(&dynamic_cast<LevelResult&>(*DataType().createReflected().release()));
    try {
        LevelPlayer::StartGame();
    } catch (const std::exception&) {
        OnLoadFailed(*this);
        throw;
    }
}

void BaseLevelPlayer::SetScore(float score) {
    if (score == Score()) return;
    _saveData->score = score;
    OnScoreChange(*this, score);
}

void BaseLevelPlayer::SetLevelChallenge(int challenge) {
    if (challenge == LevelChallenge()) return;
    _saveData->levelChallenge = challenge;
    OnLevelChallengeChange(*this, challenge);
}

bool BaseLevelPlayer::FinishGame(bool success, float delay) {
    if (_isFinished) return false;
    _saveData->completed = success;
    _isFinished = true;
    OnLevelFinish(*this, {.menuDelay = delay, .success = success});
    return true;
}

}  // namespace Varkel
