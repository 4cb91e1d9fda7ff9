#pragma once

#include <vector>

#include "core/geometry/curve.h"
#include "platform/math/math.h"

namespace Varkel {

/// A path of position and rotation curves.
struct Movement3D {
    VARKEL_RECORD(Movement3D);

    struct AnimationData {
        VARKEL_RECORD(AnimationData);

        bool IsReady() const { return !curves.empty(); }

        /// Prepares the curves for evaluation.
        void EnsureInit();

        std::vector<Curve> curves;
    };

    /// A curve each for x, y and z.
    struct AnimationVectorData : AnimationData {
        VARKEL_RECORD(AnimationVectorData, AnimationData);

        /// An axis without a curve is 0.
        Vector3 Evaluate(float time) const;

        /// Starts over with one key, at time 0.
        void Init(Vector3 value);

        /// Adds a key to each curve.
        void Update(Vector3 value, float time);
    };

    AnimationVectorData positionData;
    float totalTime = 0;               ///< Seconds.
    AnimationVectorData rotationData;  ///< Euler degrees.
};

}  // namespace Varkel
