#pragma once

#include "flow/context/a_game_context.h"
#include "flow/progress/game_progress.h"
#include "level/serialization/game_progress_data.h"

namespace Varkel {

/// Base of a context whose saved progress holds level results of type `T`.
template <class T>
class BaseGameContext : public AGameContext {
public:
    using GameProgressData = GameProgressDataOf<GameProgress<T>>;

protected:
    void EnsureGameProgress() override;
};

template <class T>
void BaseGameContext<T>::EnsureGameProgress() {
    if (!GetGameProgress()) SetGameProgress(std::make_shared<GameProgressData>(saveFile));
}

}  // namespace Varkel
