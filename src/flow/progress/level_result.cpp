/*
 * Merges results value by value, so the outcome can pair the score of one play with the marks of
 * another.
 */
#include "flow/progress/level_result.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(LevelResult, score, levelChallenge, completed);

void LevelResult::Merge(const LevelResult* other) {
    if (!other) return;
    completed = completed || other->completed;
    score = std::max(score, other->score);
    levelChallenge = std::max(levelChallenge, other->levelChallenge);
}

}  // namespace Varkel
