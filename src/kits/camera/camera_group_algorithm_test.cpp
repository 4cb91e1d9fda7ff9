/*
 * Paints a texture in greys to show how a value spreads between points, whose x and y are a place
 * and whose z is the value there. OnCreate makes the texture and the colour buffer, and OnFrame
 * refills them on request, one Sample per pixel. The samplers share _selectedIndexes, which Sample
 * clears first and SelectNearest fills from the nearest point outwards.
 */
#include "kits/camera/camera_group_algorithm_test.h"

#include "core/geometry/geometry_utils.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"

namespace Varkel {

VARKEL_FIELDS(CameraGroupAlgorithmTest, renderer, points, simulationSize, nearestPointCount, update, algorithmIndex);

void CameraGroupAlgorithmTest::OnCreate() {
    Texture& texture = NewOwned<Texture>(*this, simulationSize.x, simulationSize.y, TextureFormat::Rgba32);
    texture.mipmaps = false;
    _tex = texture;
    if (renderer) renderer->GetMaterial().SetTexture("_MainTex", _tex);
    // Widened before the multiplication, so that the product is not computed as int. OnFrame takes
    // its pixel count from this buffer.
    _colors.assign(static_cast<size_t>(simulationSize.x) * simulationSize.y, Color());
    _selectedIndexes.clear();
}

void CameraGroupAlgorithmTest::OnFrame() {
    // The flag is reset as it is read, so one request paints once.
    if (!std::exchange(update, false)) return;
    const int width = simulationSize.x;
    for (size_t i = 0; i < _colors.size(); ++i) {
        const int index = static_cast<int>(i);
        // Pixels run row by row: at width 4, index 6 is column 2 of row 1.
        const float v = Sample({static_cast<float>(index % width), static_cast<float>(index / width)});
        _colors[i] = Color(v, v, v, 1);
    }
    _tex->SetPixels(_colors);
    _tex->Apply();
}

float CameraGroupAlgorithmTest::Sample(Vector2 pos) {
    _selectedIndexes.clear();
    switch (algorithmIndex) {
        case 1: return Sampler1(pos);
        case 2: return Sampler2(pos);
        case 3: return Sampler3(pos);
        default: return Sampler0(pos);
    }
}

// Skips points that are already selected and gives -1 when none is left.
int CameraGroupAlgorithmTest::Nearest(Vector2 pos) const {
    int nearest = -1;
    float best = kInfinity;
    for (int i = 0; i < std::ssize(points); ++i) {
        if (std::ranges::find(_selectedIndexes, i) != _selectedIndexes.end()) continue;
        const float distance = SqrLength(ToVector2(points[i]) - pos);
        if (nearest < 0 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

void CameraGroupAlgorithmTest::SelectNearest(Vector2 pos, int count) {
    // Each pick must be stored before the next search, because Nearest excludes what is stored.
    // Asking for 5 of 3 points adds two entries of -1.
    for (int i = 0; i < count; ++i) _selectedIndexes.push_back(Nearest(pos));
}

// Weights each value by one over its distance: 0 at distance 1 and 1 at distance 3 give (1/3) /
// (4/3) = 0.25.
float CameraGroupAlgorithmTest::Sampler0(Vector2 pos) {
    SelectNearest(pos, nearestPointCount);
    float weighted = 0, weights = 0;
    for (const int index : _selectedIndexes) {
        if (index < 0) continue;
        const float d = Length(ToVector2(points[index]) - pos);
        weighted += points[index].z / d;
        weights += 1 / d;
    }
    return weighted / weights;
}

float CameraGroupAlgorithmTest::Sampler1(Vector2 pos) {
    SelectNearest(pos, 2);
    // With fewer than two points an index is -1, and at() throws instead of reading outside the
    // list.
    const Vector3 a = points.at(_selectedIndexes[0]);
    const Vector3 b = points.at(_selectedIndexes[1]);
    const float s = GeometryUtils::PointToLineProjection(ToVector2(a), ToVector2(b), pos);
    return a.z + (b.z - a.z) * s;
}

float CameraGroupAlgorithmTest::Sampler2(Vector2 pos) {
    SelectNearest(pos, static_cast<int>(points.size()));
    const Vector3 first = points.at(_selectedIndexes[0]);
    Vector2 q = ToVector2(first);
    float r = first.z;
    for (size_t i = 1; i < _selectedIndexes.size(); ++i) {
        const Vector3 c = points[_selectedIndexes[i]];
        const float s = GeometryUtils::PointToLineProjection(q, ToVector2(c), pos);
        r += (c.z - r) * s;
        q += (ToVector2(c) - q) * s;
    }
    return r;
}

// Draws a line from the nearest point to each other point, takes the value at share s along it,
// and averages these values by one over the distance to the line.
float CameraGroupAlgorithmTest::Sampler3(Vector2 pos) {
    SelectNearest(pos, 1);
    const int nearest = _selectedIndexes.at(0);
    const Vector3 a = points.at(nearest);
    float weighted = 0, weights = 0;
    for (int i = 0; i < std::ssize(points); ++i) {
        if (i == nearest) continue;
        const Vector3 p = points[i];
        float s = 0;
        // The call fills s, so the value below has to be computed after it.
        const float d = std::sqrt(GeometryUtils::LineToPointDistanceSqr(ToVector2(a), ToVector2(p), pos, s));
        const float v = a.z + (p.z - a.z) * s;
        weighted += v / d;
        weights += 1 / d;
    }
    return weighted / weights;
}

}  // namespace Varkel
