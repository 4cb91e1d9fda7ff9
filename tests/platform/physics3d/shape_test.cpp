#include "platform/physics3d/shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/random_generator.h"

namespace Varkel {
namespace {

/// A bumpy square of ground, 16 units wide in 512 triangles, tilted and moved away from the origin, so that a search
/// done in the wrong space or cut short too soon finds the wrong triangle.
class BumpyGround : public testing::Test {
protected:
    static constexpr int kCells = 16;

    BumpyGround() {
        const auto corner = [](int x, int z) {
            return Vector3(float(x) - kCells / 2.f, std::sin(float(x) * 1.3f) * std::cos(float(z) * 0.7f),
                           float(z) - kCells / 2.f);
        };
        std::vector<Vector3> corners;
        for (int x = 0; x < kCells; ++x) {
            for (int z = 0; z < kCells; ++z) {
                for (const Vector3& point : {corner(x, z), corner(x, z + 1), corner(x + 1, z), corner(x + 1, z),
                                             corner(x, z + 1), corner(x + 1, z + 1)}) {
                    corners.push_back(point);
                }
            }
        }
        const Pose pose{{30, -4, 12}, Euler(20, 35, -10)};
        ground = Shape::Triangles(corners).In(pose);
        for (size_t i = 0; i < corners.size(); i += 3) {
            triangles.push_back(Shape::Triangles(std::span(corners).subspan(i, 3)).In(pose));
        }
        random.Seed(7);
    }

    /// Somewhere above, below or beside the ground.
    Vector3 RandomPoint() {
        return ground.pose.TransformPoint(
            {random.Range(-11.f, 11.f), random.Range(-3.f, 4.f), random.Range(-11.f, 11.f)});
    }

    /// The distance to the nearest triangle, each asked on its own.
    float NearestOfAll(Vector3 point) const {
        float nearest = kInfinity;
        for (const Shape& triangle : triangles)
            nearest = std::min(nearest, Distance(point, triangle.ClosestPoint(point)));
        return nearest;
    }

    Shape ground;
    std::vector<Shape> triangles;
    RandomGenerator random;
};

TEST_F(BumpyGround, TheClosestPointIsOnTheNearestTriangle) {
    for (int i = 0; i < 200; ++i) {
        const Vector3 point = RandomPoint();
        SCOPED_TRACE(i);
        EXPECT_NEAR(Distance(point, ground.ClosestPoint(point)), NearestOfAll(point), 2e-4f);
    }
}

TEST_F(BumpyGround, ASphereOverlapsAndReachesWhereOneOfTheTrianglesDoes) {
    int overlapping = 0;
    for (int i = 0; i < 300; ++i) {
        const Vector3 center = RandomPoint();
        const float radius = random.Range(0.1f, 2.f), nearest = NearestOfAll(center);
        if (std::abs(nearest - radius) < 0.01f) continue;  // Too close to call either way.
        SCOPED_TRACE(i);
        const Shape sphere = Shape::Sphere(radius, center);
        const bool overlaps = nearest < radius;
        EXPECT_EQ(sphere.Overlaps(ground), overlaps);
        EXPECT_EQ(ground.Overlaps(sphere), overlaps);
        overlapping += overlaps;

        const float reach = 1.5f;
        const auto gap = sphere.GapTo(ground, reach);
        ASSERT_EQ(gap.has_value(), nearest - radius <= reach);
        if (gap && !overlaps) {
            EXPECT_NEAR(gap->distance, nearest - radius, 2e-3f);
        }
    }
    // Both answers were asked for many times.
    EXPECT_GT(overlapping, 30);
    EXPECT_LT(overlapping, 270);
}

}  // namespace
}  // namespace Varkel
