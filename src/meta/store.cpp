/*
 * Writes single values into an AGameContext's progress, and narrows such a context to this game's
 * own type. The store functions set the value first and save second, so the save already holds it.
 */
#include "meta/store.h"

#include "control/context/kolvark_game_context.h"
#include "flow/progress/a_game_progress.h"

namespace Varkel::Kolvark {

KolvarkGameContext& GameContextOf(AGameContext& context) {
    // Cast as a pointer, a mismatch gives null and not std::bad_cast, so the error below is the
    // one callers see.
    if (auto* game = dynamic_cast<KolvarkGameContext*>(&context)) return *game;
    throw InvalidCastError("The meta-game needs a KolvarkGameContext.");
}

void StoreBool(AGameContext& context, const std::string& key, bool value) {
    context.GameProgressValue().SetBool(key, value);
    context.SaveProgress();
}

void StoreInt(AGameContext& context, const std::string& key, int value) {
    context.GameProgressValue().SetInt(key, value);
    context.SaveProgress();
}

void StoreFloat(AGameContext& context, const std::string& key, float value) {
    context.GameProgressValue().SetFloat(key, value);
    context.SaveProgress();
}

void StoreString(AGameContext& context, const std::string& key, const std::string& value) {
    context.GameProgressValue().SetString(key, value);
    context.SaveProgress();
}

// With 4 stored, 5 is set, saved through StoreInt and returned.
int IncreaseStored(AGameContext& context, const std::string& key) {
    const int count = context.GameProgressValue().GetInt(key) + 1;
    StoreInt(context, key, count);
    return count;
}

}  // namespace Varkel::Kolvark
