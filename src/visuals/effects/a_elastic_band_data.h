#pragma once

#include <vector>

#include "platform/base/errors.h"
#include "platform/math/math.h"
#include "platform/reflect/reflected.h"

namespace Varkel {

/// A point of a band, in 2D.
struct Mass {
    Mass() = default;
    Mass(Vector2 center, Vector2 velocity, float mass) : center(center), velocity(velocity), mass(mass) {}

    Vector2 center{0};
    Vector2 velocity{0};
    float mass = 1;
};

/// Joins two masses by their indexes.
struct Spring {
    Spring() = default;
    Spring(int oneEnd, int otherEnd, float restingLength, float springConstant)
        : oneEnd(oneEnd), otherEnd(otherEnd), restingLength(restingLength), springConstant(springConstant) {}

    int oneEnd = 0;
    int otherEnd = 0;
    float restingLength = 0;
    float springConstant = 0;
};

enum class ElasticBandType { Linear = 0, Circlar = 1 };

/// How a band is made; set on the band.
struct ElasticBandSettings {
    VARKEL_RECORD(ElasticBandSettings);

    ElasticBandType type = ElasticBandType::Linear;
    /// The length over which the masses are first laid out, in world units.
    int width = 10;
    /// Carried along: every mass weighs 1.
    float mass = 1;
    /// How many masses.
    int numberOfSpring = 10;
    float springConstant = 20;
    /// From 0 to 10,000.
    float drag = 0;
    float gravityScale = 1;
};

/// Masses on springs, stepped in x and y. The first and the last mass never move by themselves: the owner places them.
class AElasticBandData {
public:
    virtual ~AElasticBandData() = default;

    std::vector<Mass> Masses;
    std::vector<Spring> Springs;
    float SpringConstant = 0;
    /// The share of velocity kept after each spring's push.
    float DragScale = 1;
    float GravityScale = 1;

    virtual void Update(float deltaTime);
    /// Puts every mass on one end.
    virtual void Snapback(bool isToAnchor) = 0;
    virtual Vector2 EndPoint() const = 0;
    virtual void SetEndPoint(Vector2 value) = 0;
    virtual Vector2 StartPoint() const = 0;
    virtual void SetStartPoint(Vector2 value) = 0;
    /// Lays the masses out and joins them; `anchorPos` ends on the start end and `otherAnchorPos` on the end.
    virtual void PrepareBand(Vector3 anchorPos, Vector3 otherAnchorPos, const ElasticBandSettings& settings);
    /// `mass` is carried along: every mass weighs 1.
    virtual void PrepareBand(Vector3 anchorPos, Vector3 otherAnchorPos, float mass, int numberOfSpring, float width,
                             float springConstant, float gravityScale, float drag) = 0;

    /// 1 at no drag down to 0.8 at 10,000.
    static float GetDragScale(float dragValue);
    /// The centres of all masses; the same array each time while the count holds.
    const std::vector<Vector2>& Points();
    /// On the spring's first end: outwards when the spring is shorter than at rest. None for a spring of no length,
    /// whose direction is unknown.
    Vector2 GetSpringForce(int i) const;

protected:
    /// Every mass of weight 1; the springs are left to the shape.
    void PrepareConstants(float springConstant, float gravityScale, float drag);

private:
    std::vector<Vector2> _points;
};

}  // namespace Varkel
