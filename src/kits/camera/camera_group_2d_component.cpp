/*
 * Builds a framing record from the zone's fields and runs a routine alongside the base zone's
 * activation. The base class decides when to call Activate and Deactivate.
 */
#include "kits/camera/camera_group_2d_component.h"

#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(CameraGroup2DComponent::Data::DynamicData, zOffset, movementRate, verticalOffset, horizontalOffset,
              verticalOffsetAir);
VARKEL_COMPONENT(CameraGroup2DComponent, maxZOffset, snapGround, snapBreakOffset, maxHorizonralOffsetRate, followForce,
                 points);

void CameraGroup2DComponent::Data::Start(const InitArgs& args) {
    // The fields are copied once, so changing them after the start does not reach the record.
    auto record = std::make_shared<Side2DCameraData>();
    record->maxZOffset = maxZOffset;
    record->snapGround = snapGround;
    record->snapBreakOffset = snapBreakOffset;
    record->maxHorizonralOffsetRate = maxHorizonralOffsetRate;
    record->followForce = followForce;
    BaseData::Start(args, std::move(record));
}

void CameraGroup2DComponent::Data::Activate() {
    // EnsureRunning starts the routine before the record goes in, and Deactivate stops it after
    // the record is out.
    _updateRoutine.EnsureRunning(Player().GetActionManager(), [this] { UpdateGroup(); });
    BaseData::Activate();
}

void CameraGroup2DComponent::Data::Deactivate() {
    BaseData::Deactivate();
    _updateRoutine.Stop();
}

}  // namespace Varkel
