/*
 * Stores animated vectors as one curve for each axis. `Init` makes the three curves with a key at
 * time 0, `Update` adds keys, and `Evaluate` reads them back.
 */
#include "level/components/movement/movement_3d.h"

#include "platform/math/animation_curve.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(Movement3D, positionData, totalTime, rotationData);
VARKEL_FIELDS(Movement3D::AnimationData, curves);
VARKEL_FIELDS(Movement3D::AnimationVectorData);

void Movement3D::AnimationData::EnsureInit() {
    for (Curve& curve : curves) curve.EnsureInit(false);
}

Vector3 Movement3D::AnimationVectorData::Evaluate(float time) const {
    Vector3 value = kZero;
    // An axis without a curve stays 0, so two curves give a vector with z at 0.
    for (int axis = 0; axis < 3 && axis < std::ssize(curves); ++axis) value[axis] = curves[axis].Evaluate(time);
    return value;
}

void Movement3D::AnimationVectorData::Init(Vector3 value) {
    curves.assign(3, Curve::New());
    Update(value, 0);
}

void Movement3D::AnimationVectorData::Update(Vector3 value, float time) {
    for (int axis = 0; axis < 3; ++axis) {
        // Keys are added to a converted curve and then written back. `at` throws when an axis has
        // no curve, so `Init` has to come first on empty data.
        AnimationCurve curve = curves.at(axis).ToAnimationCurve();
        curve.AddKey({.time = time, .value = value[axis]});
        curves[axis].UpdateKeys(curve);
    }
}

}  // namespace Varkel
