#pragma once

#include "platform/assets/asset_reference.h"

namespace Varkel {

/// An `AssetReference` that knows what it refers to.
template <class T>
class AssetReferenceTyped : public AssetReference {
public:
    using AssetReference::AssetReference;

    /// Null before it has loaded, and when it is not a `T`.
    T* LoadedAsset() const { return GetAsset<T>(); }

    template <class Derived>
    static void Describe(TypeBuilder<Derived>& type) {
        type.template Inherit<AssetReference>();
    }
};

}  // namespace Varkel
