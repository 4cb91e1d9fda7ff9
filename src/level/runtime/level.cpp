#include "level/runtime/level.h"

#include "core/loading/async_operation_group.h"
#include "core/loading/game_setup.h"
#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"

namespace Varkel {

VARKEL_FIELDS(Level, _gameSetup, decorationSet);

GameSetup& Level::GetGameSetup() {
    if (!_gameSetup) _gameSetup = GameSetup::DefaultSetup();
    return *_gameSetup;
}

void Level::SetGameSetup(GameSetup* setup) {
    _gameSetup = setup;
}

const TypeInfo& Level::PieceType() const {
    return TypeOf<Piece>();
}
const TypeInfo& Level::PlayerType() const {
    return TypeOf<LevelPlayer>();
}
const TypeInfo& Level::GameSetupType() const {
    return TypeOf<GameSetup>();
}

void Level::LoadReferences(AsyncOperationGroup& operations) {
    if (decorationSet.KeyIsValid()) operations.Add(decorationSet.LoadAsync());
}

void Level::ReleaseReferences() {
    decorationSet.ReleaseAsset();
}

LevelPlayer& Level::PlayLevel() {
    auto& player = dynamic_cast<LevelPlayer&>(SceneObject::Create(Name()).AddComponent(PlayerType()));
    player.PlayLevel(*this);
    return player;
}

}  // namespace Varkel
