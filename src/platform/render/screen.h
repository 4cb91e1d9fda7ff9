#pragma once

#include "platform/math/vector.h"

namespace Varkel {

/// The size of the picture in pixels. Get it from the engine.
class Screen {
public:
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vector2 Size() const { return _size; }

    /// A window that is shown does this by itself.
    void SetSize(Vector2Int size) { _size = glm::max(size, 1); }

private:
    Vector2Int _size{540, 960};
};

}  // namespace Varkel
