#pragma once

#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class MeshRenderer;

/// A bench for the ways a camera group could blend the values of its points: it paints the blend of `points` (x and y
/// a place in pixels, z its value) into a grey texture on `renderer`, once each time `update` is set.
class CameraGroupAlgorithmTest : public Behaviour {
    VARKEL_TYPE(CameraGroupAlgorithmTest, Behaviour);

public:
    Ref<MeshRenderer> renderer;
    std::vector<Vector3> points;
    Vector2Int simulationSize{512, 512};
    int nearestPointCount = 1;
    bool update = false;
    /// 1 to 3 choose a blend; anything else the weighting by distance.
    int algorithmIndex = 0;

    /// The blend at a place, by `algorithmIndex`.
    float Sample(Vector2 pos);
    Texture* GetTexture() const { return _tex.Get(); }

private:
    void OnCreate() override;
    void OnFrame() override;

    /// The nearest point not picked yet; -1 when none is left.
    int Nearest(Vector2 pos) const;
    void SelectNearest(Vector2 pos, int count);
    /// The `nearestPointCount` nearest, weighted by the inverse of their distance.
    float Sampler0(Vector2 pos);
    /// Along the line through the two nearest.
    float Sampler1(Vector2 pos);
    /// From the nearest, one step toward each next nearest in turn.
    float Sampler2(Vector2 pos);
    /// Along the line from the nearest to each other point, weighted by the inverse of the distance to that segment.
    float Sampler3(Vector2 pos);

    Ref<Texture> _tex;
    std::vector<Color> _colors;
    std::vector<int> _selectedIndexes;
};

}  // namespace Varkel
