/*
 * Adds a table of level results of one concrete type to the progress kept by the base class. The
 * base class reads it through `TryGetLevelResult`, while `SetLevelResult` converts a result if
 * need be, stores it and then banks its score through `ChangeTotalScore`.
 */
#pragma once

#include "flow/progress/a_game_progress.h"
#include "platform/reflect/describe.h"

namespace Varkel {

/// The saved progress of a game whose level results are `T`s.
template <std::derived_from<LevelResult> T>
class GameProgress : public AGameProgress {
    VARKEL_TYPE(GameProgress, AGameProgress);

    /// Null for a level without a result.
    std::shared_ptr<T> operator[](LevelId id) const {
        const std::shared_ptr<T>* result = _levels.Find(id);
        return result ? *result : nullptr;
    }

    /// Stores a result without banking its score.
    void Set(LevelId id, std::shared_ptr<T> result) { _levels[id] = std::move(result); }

    std::shared_ptr<LevelResult> TryGetLevelResult(LevelId id) const override { return (*this)[id]; }

    void SetLevelResult(AGameContext& context, LevelId id, std::shared_ptr<LevelResult> result) override {
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(result);
        // A result of another type fails the cast, so a fresh `T` takes over its values. A null
        // result lands here too.
        if (!typed) {
            typed = std::make_shared<T>();
            typed->Merge(result.get());
        }
        // The former entry is replaced outright, so any merging with it has to happen before this
        // call.
        Set(id, typed);
        ChangeTotalScore(context, typed->score, "LevelEnd");
    }

    void ResetAllData() override {
        AGameProgress::ResetAllData();
        _levels.Clear();
    }

private:
    OrderedMap<LevelId, std::shared_ptr<T>> _levels;
};

template <std::derived_from<LevelResult> T>
const TypeInfo& GameProgress<T>::StaticType() {
    static const TypeInfo& type = Detail::BuildRecord<GameProgress>();
    return type;
}

template <std::derived_from<LevelResult> T>
void GameProgress<T>::Describe(TypeBuilder<GameProgress>& type) {
    VARKEL_STORE(_levels);
}

}  // namespace Varkel
