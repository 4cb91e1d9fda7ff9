#pragma once

#include <vector>

#include "platform/scene/transform.h"

namespace Varkel {

class Side2DCameraModifier;

/// How the side camera frames its target. Offsets in the frame are in half frame widths and heights.
struct Side2DCameraData {
    VARKEL_RECORD(Side2DCameraData);

    /// A fixed point, or an object for as long as that lives.
    class CenterData {
        VARKEL_RECORD(CenterData);

        Vector3 Position() const { return _centerObject ? _centerObject->Position() : _pos; }
        void SetPosition(Vector3 position) {
            _centerObject = nullptr;
            _pos = position;
        }
        Transform* CenterObject() const { return _centerObject.Get(); }
        void SetCenterObject(Transform* object) { _centerObject = object; }

    private:
        Ref<Transform> _centerObject;
        Vector3 _pos = kZero;
    };

    float maxZOffset = 25;
    /// Holds the camera's height while the target is in the air and within `snapBreakOffset`.
    bool snapGround = true;
    float snapBreakOffset = 0.7f;
    /// Half the width of the dead zone.
    float maxHorizonralOffsetRate = 0.2f;
    /// The braking of the approach, for each axis.
    Vector3 followForce{10, 10, 10};
    /// The distance from the plane of play.
    float zOffset = 15;
    /// How much of the target's movement away from `centerData` the frame follows.
    Vector2 movementRate{1, 1};
    /// The target's height in the frame while on the ground; negative is below the middle.
    float verticalOffset = -0.5f;
    /// Positive keeps the target further left.
    float horizontalOffset = 0;
    float verticalOffsetAir = 0;
    CenterData centerData;
    /// Applied, in order, while this record is in force. Not owned and not stored; one that is gone is skipped.
    std::vector<Ref<Side2DCameraModifier>> modifiers;

    Side2DCameraData Clone() const { return *this; }
};

}  // namespace Varkel
