#pragma once

#include <string>

#include "platform/base/object.h"

namespace Varkel {

/// Content that is not part of a scene: a mesh, a catalogue, a level. One loaded from a file is shared by all who ask.
class Asset : public Object {
    VARKEL_TYPE(Asset, Object);

    /// The last part of its path, unless the file gives a "name".
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// What it was loaded by, which is its lasting id; empty for an inline asset, a clone, or one made in code.
    const std::string& Path() const { return _path; }

    /// A copy of the stored fields and the name. It lives until it is destroyed: give it an owner.
    Asset& CloneAsset() const;

    /// An asset of another type that the same file stands for, as a picture is a texture and a sprite.
    virtual Asset* Companion() { return nullptr; }

protected:
    /// Runs once the asset has been loaded or cloned. Assets that it refers to have had theirs, cycles aside.
    virtual void OnEnable() {}

    /// Copies into a fresh clone whatever is not in the stored fields.
    virtual void OnCloned(const Asset& /*original*/) {}

private:
    friend class Assets;

    std::string _name;
    std::string _path;
};

template <std::derived_from<Asset> T>
T& Clone(const T& asset) {
    return static_cast<T&>(asset.CloneAsset());
}

}  // namespace Varkel
