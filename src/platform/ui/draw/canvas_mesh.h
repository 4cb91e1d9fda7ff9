#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/math.h"

namespace Varkel {

class Texture;

/// One shader draws boxes, pictures and glyphs, so that a change between them never costs a draw call.
struct CanvasVertex {
    enum Kind { kBox, kPicture, kGlyph };

    Vector3 position;
    Vector2 uv;
    Vector2 local;  ///< From the centre of the shape, in the units of `shape`.
    Vector4 color{1};
    /// Half width, half height, corner radius, ring thickness. For a glyph: the field's range, 0, extra weight, 0.
    Vector4 shape;
    /// Kind, edge softness, greyness.
    Vector3 style;
    /// Which of its batch's pictures a picture samples. The mesh sets it.
    float slot = 0;
};

/// The triangles of one canvas, gathered into as few batches as their overlaps allow.
class CanvasMesh {
public:
    /// The most pictures that one batch samples. Each one costs every pixel of the batch a lookup wherever the graphics
    /// processor runs both sides of a branch, as the software one does, so a few is the trade; every graphics processor
    /// has far more texture units than these and the glyphs take.
    static constexpr size_t kPictureSlots = 4;

    struct Batch {
        /// In the order of their slots; empty while the batch holds only boxes and glyphs.
        std::vector<const Texture*> pictures;
        bool depthTest = true;
        std::vector<uint32_t> indices;
        std::vector<Rect> covered;
    };

    /// Adds triangles that must appear over everything added before.
    void Add(std::span<const CanvasVertex> vertices, std::span<const uint32_t> indices, const Texture* picture,
             bool depthTest);

    /// Adds all of `other` over everything here, its positions moved by `transform`. Where that keeps rectangles
    /// upright, as a canvas on the screen does, its shapes move ahead as far as shapes added one by one would;
    /// otherwise its first batch may join the last one here, and nothing moves ahead of it.
    void Append(const CanvasMesh& other, const Matrix4& transform);

    const std::vector<CanvasVertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    Batch& EarliestBatchFor(std::span<const Rect> areas, std::span<const Texture* const> pictures, bool depthTest);
    /// The slot of `picture` in `batch`, which is given one if it has none yet.
    static float SlotOf(Batch& batch, const Texture* picture);

    std::vector<CanvasVertex> _vertices;
    std::vector<Batch> _batches;
};

}  // namespace Varkel
