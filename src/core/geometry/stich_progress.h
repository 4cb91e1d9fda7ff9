#pragma once

#include "platform/render/mesh_data.h"

namespace Varkel {

class LineRendererPlus;
class MeshBuilder;

/// The cursor that lays the sprites of a `LineRendererPlus` up its length, with a row of vertices at every stitch.
class StichProgress {
public:
    StichProgress(const LineRendererPlus& line, MeshBuilder& builder);

    /// Stretches `uv` over the next `length` of the strip.
    void PutSprite(Rect uv, float width, float length);
    /// The same as one plain quad, without stitches or bone weights.
    void PutSpriteTest(Rect uv, float width, float length);

private:
    /// Moves toward `target`; true when a stitch stopped it short.
    bool MoveProgress(float target);
    BoneWeight CurrentWeight() const;
    void AddRow(Rect uv, float width, float fraction);
    void JoinLastRows();

    const LineRendererPlus& _line;
    MeshBuilder& _builder;
    int _boneIndex = 0;
    size_t _nextStitch;
    float _offset = 0;      ///< Along the strip.
    float _height = 0;      ///< Within the current piece.
    float _prevLength = 0;  ///< Where the current piece starts.
};

}  // namespace Varkel
