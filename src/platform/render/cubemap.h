#pragma once

#include "platform/render/texture.h"

namespace Varkel {

class ContentReader;
class Json;

namespace Gl {
class TextureName;
}

/// What is seen in every direction: a gradient, or six pictures.
class Cubemap : public Texture {
    VARKEL_TYPE(Cubemap, Texture);

public:
    static constexpr int kFaces = 6;

    /// The gradient. Distant things fade into it, so with `faces` it should resemble them.
    Color top = kWhite;
    Color horizon = kWhite;
    Color bottom = kWhite;
    /// None, or six squares of one size: +x, -x, +y, -y, +z, -z.
    std::vector<Ref<Texture>> faces;

    /// One of the six, top row first.
    Bitmap Face(int side) const;

    void ReadContent(const Json& json, ContentReader& reader);

private:
    friend class Gl::Device;

    mutable std::shared_ptr<Gl::TextureName> _cube;
};

}  // namespace Varkel
