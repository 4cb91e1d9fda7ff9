#pragma once

#include "platform/assets/asset_load.h"

namespace Varkel {

class ContentReader;

/// A stored path to content that is loaded only when asked for, whereas the target of a `Ref` loads with its holder.
class AssetReference {
    VARKEL_RECORD(AssetReference);

    AssetReference() = default;
    explicit AssetReference(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    /// Whether it names anything.
    bool KeyIsValid() const { return !_key.empty(); }

    /// Starts loading, or returns the load that it already holds.
    AssetLoad LoadAsync();
    /// Starts a load whose result is a copy of the template. The caller keeps that handle.
    AssetLoad InstantiateAsync(Transform* parent = nullptr) const { return AssetLoad::StartInstance(_key, parent); }
    /// The load begun by `LoadAsync`.
    const AssetLoad& Handle() const { return _load; }

    /// Null until `LoadAsync` has succeeded, and for anything but a `T`.
    template <class T = Object>
    T* GetAsset() const {
        return _load.Result<T>();
    }

    void ReleaseAsset() { _load.Release(); }

    /// Content gives the path of a file that exists, or null.
    void ReadContent(const Json& json, ContentReader& reader);

private:
    std::string _key;
    AssetLoad _load;
};

}  // namespace Varkel
