#pragma once

#include "platform/scene/component.h"

namespace Varkel {
class SkinnedMeshRenderer;
}

namespace Varkel::Kolvark {

/// The parts of a character's face, for recolouring it and for effects that come out of it.
class FacialFeatures : public Component {
    VARKEL_TYPE(FacialFeatures, Component);

    Ref<Transform> leftEye, rightEye, leftEyeBrow, rightEyeBrow, mouth;
    Ref<SkinnedMeshRenderer> eyes, pupils, eyebrows, eyelidUp, eyelidDown, lips, teeth, tongue, maskDonut;
};

}  // namespace Varkel::Kolvark
