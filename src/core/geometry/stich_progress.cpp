/*
 * Walks a cursor up the strip and emits a row of two vertices wherever a sprite starts, ends or
 * crosses a stitch, joining each row to the one before. The cursor carries over from sprite to
 * sprite, so they have to be put in order from the bottom. It starts on the last stitch of the
 * list, which therefore must not be empty.
 */
#include "core/geometry/stich_progress.h"

#include "core/geometry/line_renderer_plus.h"
#include "core/geometry/mesh_builder.h"

namespace Varkel {

// The first piece gets only its last stitch.
StichProgress::StichProgress(const LineRendererPlus& line, MeshBuilder& builder)
    : _line(line), _builder(builder), _nextStitch(line.StitchPositions().size() - 1) {}

void StichProgress::PutSprite(Rect uv, float width, float length) {
    if (length == 0) return;
    const float start = _offset;
    const auto addWeightedRow = [&] {
        AddRow(uv, width, (_offset - start) / length);
        _builder.boneWeights.resize(_builder.vertices.size(), CurrentWeight());
    };
    // Each sprite opens with a row of its own, even where the last one ended, because the two need
    // different uvs at the same height.
    addWeightedRow();
    // Two pieces of length 1 with stitches 0.5 and 1, under one sprite of length 2, give rows at
    // 0, 1, 1.5 and 2.
    for (bool more = true; more;) {
        more = MoveProgress(start + length);
        addWeightedRow();
        JoinLastRows();
    }
}

void StichProgress::PutSpriteTest(Rect uv, float width, float length) {
    if (length == 0) return;
    AddRow(uv, width, 0);
    _offset += length;
    AddRow(uv, width, 1);
    JoinLastRows();
}

bool StichProgress::MoveProgress(float target) {
    const std::vector<float>& stitches = _line.StitchPositions();
    if (_nextStitch == stitches.size()) {
        _prevLength += _line[_boneIndex].length;
        _nextStitch = 0;
        if (_boneIndex + 1 >= _line.PieceCount()) {
            _offset = _prevLength;
            _height = _line[_boneIndex].length;
            return false;
        }
        ++_boneIndex;
    }
    const float stitch = _line[_boneIndex].length * stitches.at(_nextStitch);
    // A target right on a stitch ends the sprite there and leaves the stitch for the next one.
    if (target <= _prevLength + stitch) {
        _offset = target;
        _height = target - _prevLength;
        return false;
    }
    _offset = _prevLength + stitch;
    _height = stitch;
    ++_nextStitch;
    return true;
}

BoneWeight StichProgress::CurrentWeight() const {
    const float length = _line[_boneIndex].length;
    const float f = length > 0 ? _height / length : 0;
    const int below = std::max(_boneIndex - 1, 0);
    const int above = std::min(_boneIndex + 1, _line.PieceCount() - 1);
    if (_line.Quality() == LineRendererPlus::QualityMode::Bone4) {
        return {{below, _boneIndex, above}, {0.5f - f / 2, 0.5f, f / 2}};
    }
    // The weights add up to 1 and agree on both sides of a joint, where each piece has half. At f
    // = 0.25 this gives 0.25 and 0.75, and the Bone4 case 0.375, 0.5 and 0.125. At the ends of the
    // strip the missing neighbour's share goes to the piece itself.
    if (f < 0.5f) return {{below, _boneIndex}, {0.5f - f, 0.5f + f}};
    return {{_boneIndex, above}, {1.5f - f, f - 0.5f}};
}

void StichProgress::AddRow(Rect uv, float width, float fraction) {
    const float v = uv.y + uv.height * fraction;
    _builder.vertices.insert(_builder.vertices.end(), {{-width / 2, _offset, 0}, {width / 2, _offset, 0}});
    _builder.uvs.insert(_builder.uvs.end(), {{uv.x, v}, {uv.XMax(), v}});
}

void StichProgress::JoinLastRows() {
    const int first = static_cast<int>(_builder.vertices.size()) - 4;
    // Relies on AddRow adding left before right, lower row first; both triangles then wind the
    // same way.
    _builder.AddTriangle(first, first + 3, first + 1);
    _builder.AddTriangle(first, first + 2, first + 3);
}

}  // namespace Varkel
