#pragma once

#include "flow/progress/game_progress.h"
#include "level/serialization/game_progress_data.h"

namespace Varkel::Kolvark {

/// The game's saved progress, which tells the daily quests of every coin earned or spent.
class HandProgress : public GameProgress<LevelResult> {
    VARKEL_TYPE(HandProgress, GameProgress<LevelResult>);

    void ChangeTotalScore(AGameContext& context, float amount, std::string_view source) override;
};

using HandProgressData = GameProgressDataOf<HandProgress>;

}  // namespace Varkel::Kolvark
