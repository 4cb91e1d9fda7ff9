/*
 * Paints the particle pictures from formulas into one square image and tells where each lies in
 * it. `Paint` walks the cells and asks `PaintPoint` for the shade and alpha at each pixel centre.
 * Most outlines are signed distances, negative inside, which `Cover` turns into soft-edged alpha.
 * An enumerator's value is its cell number, counted from the bottom left, so `Origin` and `Paint`
 * must keep the same layout.
 */
#include "platform/particles/particle_atlas.h"

#include <algorithm>

namespace Varkel::ParticleAtlas {
namespace {

/// A picture fills -1 to 1; its cell reaches this far, so that filtering never picks up a neighbour.
constexpr float kCellReach = 1.12f;
// Counts on `Bubble` being the last enumerator. The grid holds 16 cells; a seventeenth picture
// would be written past the end of the pixels.
constexpr int kPictureCount = static_cast<int>(ParticlePicture::Bubble) + 1;

struct Texel {
    float shade = 1;
    float alpha = 1;
};

/// How much of a pixel is inside an outline that lies `distance` away, negative inside.
float Cover(float distance) {
    // The ramp is 0.035 wide, about 1.5 pixels of 2 * 1.12 / 96 each: 1 at -0.0175, 0.5 on the
    // outline, 0 at 0.0175.
    return Clamp01(0.5f - distance * kCellSize / (3 * kCellReach));
}

float Circle(Vector2 p, Vector2 center, float radius) {
    return Distance(p, center) - radius;
}

/// Signed distance to the line through `from` and `to`, negative on its left.
float Edge(Vector2 p, Vector2 from, Vector2 to) {
    return Cross(p - from, Normalize(to - from));
}

float Star(Vector2 p) {
    constexpr float kSector = 2 * kPi / 5;
    constexpr float kRounding = 0.13f;
    // Folds the five points into half of one: the angle is measured from straight up, wrapped to
    // the nearest point and mirrored, so 0 is a tip and 36 degrees a notch.
    const float angle = std::abs(Repeat(std::atan2(p.x, p.y) + kSector / 2, kSector) - kSector / 2);
    const Vector2 folded = Length(p) * Vector2(std::cos(angle), std::sin(angle));
    const Vector2 tip(1 - kRounding, 0);
    const Vector2 notch = 0.38f * Vector2(std::cos(kSector / 2), std::sin(kSector / 2));
    // Beyond the tip, the tip itself is nearest. Subtracting the rounding swells the outline by
    // 0.13, so the tip at 0.87 reaches 1.
    return (Dot(folded - tip, notch - tip) < 0 ? Distance(folded, tip) : Edge(folded, tip, notch)) - kRounding;
}

float Puff(Vector2 p) {
    return std::min({Circle(p, {0, 0}, 0.7f), Circle(p, {0.5f, 0.1f}, 0.48f), Circle(p, {-0.48f, 0.2f}, 0.47f),
                     Circle(p, {0.05f, 0.52f}, 0.46f), Circle(p, {-0.3f, -0.44f}, 0.45f),
                     Circle(p, {0.33f, -0.45f}, 0.42f)});
}

/// Round at the top, with sides that touch the circle and meet at the bottom.
float Drop(Vector2 p) {
    const Vector2 center(0, 0.38f), shoulder(0.554f, 0.101f), tip(0, -1);
    p.x = std::abs(p.x);
    // The two cases meet on the line through the circle's centre and the shoulder, where both
    // distances agree, so no seam shows.
    return Dot(p - shoulder, tip - shoulder) > 0 ? Edge(p, tip, shoulder) : Circle(p, center, 0.62f);
}

/// A square on its corner, with a half circle on each upper side.
float Heart(Vector2 p) {
    constexpr float kReach = 0.8f;
    p = {std::abs(p.x), p.y + 0.08f};
    return std::min((p.x + std::abs(p.y) - kReach) / std::sqrt(2.f),
                    Circle(p, Vector2(kReach / 2), kReach / std::sqrt(2.f)));
}

Texel PaintPoint(ParticlePicture picture, Vector2 p) {
    const float r = Length(p);
    const Vector2 a = glm::abs(p);
    switch (picture) {
        case ParticlePicture::Soft: return {1, SmoothStep(1, 0, r)};
        case ParticlePicture::Dot: return {1, Cover(r - 1)};
        case ParticlePicture::Puff: return {Lerp(0.88f, 1, Cover(Puff(p + Vector2(0.08f, -0.16f)))), Cover(Puff(p))};
        case ParticlePicture::Star: return {Lerp(0.85f, 1, Cover(Star(p) + 0.11f)), Cover(Star(p))};
        case ParticlePicture::Sparkle:
            return {1, std::max(Cover((std::pow(a.x, 0.55f) + std::pow(a.y, 0.55f) - 1) / 2), SmoothStep(0.5f, 0, r))};
        case ParticlePicture::Square: return {1, Cover(std::max(a.x - 0.65f, a.y - 1))};
        case ParticlePicture::Ring: return {1, Cover(std::abs(r - 0.92f) - 0.08f)};
        case ParticlePicture::Drop: return {1, Cover(Drop(p))};
        case ParticlePicture::Coin: {
            const float groove = Cover(std::abs(r - 0.76f) - 0.05f);
            // Dividing by 1.8 again turns the shrunken star's distance back into picture units, so
            // its edge is as soft as the others.
            return {Lerp(1, 0.84f, std::max(groove, Cover(Star(p * 1.8f) / 1.8f))), Cover(r - 1)};
        }
        case ParticlePicture::Shard: {
            const Vector2 top(0.1f, 1), left(-0.6f, -0.5f), right(0.55f, -0.95f);
            // The largest of the three keeps what is inside every side, which needs the corners to
            // go counterclockwise.
            const float outline = std::max({Edge(p, top, left), Edge(p, left, right), Edge(p, right, top)});
            return {Lerp(1, 0.82f, Cover(Edge(p, top, {0, -0.7f}))), Cover(outline)};
        }
        case ParticlePicture::Heart: return {1, Cover(Heart(p))};
        case ParticlePicture::Bubble:
            return {1,
                    Cover(r - 1) * std::max(Lerp(0.15f, 1, std::pow(r, 7.f)), Cover(Circle(p, {-0.4f, 0.4f}, 0.17f)))};
    }
    return {};
}

}  // namespace

std::vector<Color32> Paint() {
    // Cells without a picture stay clear but white, so blending with them changes alpha and not
    // colour.
    std::vector<Color32> pixels(kSize * kSize, Color32{255, 255, 255, 0});
    for (int index = 0; index < kPictureCount; ++index) {
        const Vector2Int corner = Vector2Int(index % kCellsAcross, index / kCellsAcross) * kCellSize;
        for (int y = 0; y < kCellSize; ++y) {
            for (int x = 0; x < kCellSize; ++x) {
                const Vector2 point = ((Vector2(x, y) + 0.5f) * (2.f / kCellSize) - 1.f) * kCellReach;
                const auto [shade, alpha] = PaintPoint(static_cast<ParticlePicture>(index), point);
                pixels[(corner.y + y) * kSize + corner.x + x] = ToColor32({shade, shade, shade, alpha});
            }
        }
    }
    return pixels;
}

Vector2 Origin(ParticlePicture picture) {
    const int index = static_cast<int>(picture);
    return Vector2(index % kCellsAcross, index / kCellsAcross) / static_cast<float>(kCellsAcross);
}

}  // namespace Varkel::ParticleAtlas
