/*
 * Describes the face's transforms and renderers to the reflection layer, and adds no behaviour of
 * its own.
 */
#include "characters/character/facial_features.h"

#include "platform/reflect/describe.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/transform.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(FacialFeatures, leftEye, rightEye, leftEyeBrow, rightEyeBrow, mouth, eyes, pupils, eyebrows, eyelidUp,
              eyelidDown, lips, teeth, tongue, maskDonut);

}  // namespace Varkel::Kolvark
