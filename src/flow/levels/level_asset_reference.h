#pragma once

#include "platform/assets/asset_reference.h"

namespace Varkel {

/// An entry of a level set. One that names no asset is a placeholder. Known as `ALevelSet::LevelAssetReference`.
class LevelAssetReference : public AssetReference {
    VARKEL_RECORD(LevelAssetReference, AssetReference);

    using AssetReference::AssetReference;

    /// The level's position in play order, given by the set that holds it.
    int LinearId = 0;

    bool RuntimeKeyIsValid() const { return KeyIsValid(); }
    /// The last part of the level's path, which is what its asset is called. Needs no load.
    std::string LevelName() const { return Key().substr(Key().rfind('/') + 1); }
};

}  // namespace Varkel
