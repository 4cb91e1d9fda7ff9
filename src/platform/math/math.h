#pragma once

// Space is left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise.

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/math/matrix.h"
#include "platform/math/quaternion.h"
#include "platform/math/scalar.h"
#include "platform/math/vector.h"
