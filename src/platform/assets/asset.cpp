/*
 * Clones an asset by copying its stored fields; the path is not one of them, so it stays empty.
 */
#include "platform/assets/asset.h"

#include "platform/reflect/copy.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(Asset, _name);

Asset& Asset::CloneAsset() const {
    auto& clone = static_cast<Asset&>(NewObjectOf(GetType()));
    CopyStored(clone.Reflect(), Reflect().address);
    clone.OnCloned(*this);
    clone.OnEnable();
    return clone;
}

}  // namespace Varkel
