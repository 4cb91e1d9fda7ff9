/*
 * Measures a polygon by a fan of triangles from its first corner, and splits it by repeatedly
 * cutting off a corner whose triangle holds no other corner.
 */
#include "platform/math/outline.h"

#include <algorithm>
#include <numeric>

namespace Varkel {

float SignedArea(std::span<const Vector2> outline) {
    float twice = 0;
    for (size_t i = 2; i < outline.size(); ++i) twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

std::vector<int> Triangulate(std::span<const Vector2> outline) {
    std::vector<int> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    const auto isEar = [&](Vector2 a, Vector2 b, Vector2 c) {
        // Zero is accepted so that corners on a straight line can be clipped, as flat triangles.
        return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](int other) {
                   const Vector2 p = outline[other];
                   // Compares positions, not indices, so a repeated corner does not block the ear
                   // it touches.
                   if (p == a || p == b || p == c) return false;
                   return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
               });
    };
    // `tried` counts failures since the last clip. A square 0, 1, 2, 3 yields (3, 0, 1), then (1,
    // 2, 3).
    for (size_t at = 0, tried = 0; left.size() >= 3; ++at) {
        at %= left.size();
        const int a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        // An outline that crosses itself has no ear; clipping any corner still ends the loop.
        if (!isEar(outline[a], outline[b], outline[c]) && ++tried <= left.size()) continue;
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + static_cast<ptrdiff_t>(at));
        tried = 0;
    }
    return triangles;
}

}  // namespace Varkel
