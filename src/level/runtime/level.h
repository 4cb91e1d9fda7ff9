#pragma once

#include "level/runtime/piece.h"
#include "platform/assets/asset_reference.h"

namespace Varkel {

/// A piece that can be played.
class Level : public Piece {
    VARKEL_TYPE(Level, Piece);

public:
    /// A `DecorationSet` that is loaded with the level; may be empty.
    AssetReference decorationSet;

    /// The rules the level plays under: its own, or else the default ones.
    virtual GameSetup& GetGameSetup();
    virtual void SetGameSetup(GameSetup* setup);

    virtual const TypeInfo& PieceType() const;
    /// The `LevelPlayer` class that plays this level.
    virtual const TypeInfo& PlayerType() const;
    virtual const TypeInfo& GameSetupType() const;

    /// Starts loading what the level itself refers to.
    virtual void LoadReferences(AsyncOperationGroup& operations);
    virtual void ReleaseReferences();

    /// Plays the level on a new scene object named after it.
    LevelPlayer& PlayLevel();

private:
    Ref<GameSetup> _gameSetup;
};

}  // namespace Varkel
