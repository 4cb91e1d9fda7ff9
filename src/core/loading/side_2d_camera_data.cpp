/*
 * Lists the fields of the side camera record and its centre for reflection, with the unstored
 * modifiers left out.
 */
#include "core/loading/side_2d_camera_data.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(Side2DCameraData, maxZOffset, snapGround, snapBreakOffset, maxHorizonralOffsetRate, followForce, zOffset,
              movementRate, verticalOffset, horizontalOffset, verticalOffsetAir, centerData);
VARKEL_FIELDS(Side2DCameraData::CenterData, _centerObject, _pos);

}  // namespace Varkel
