#pragma once

#include <vector>

#include "platform/animation/animator_id.h"
#include "platform/scene/component.h"

namespace Varkel::Kolvark {

class RagdollCharacter;

/// The gaits of a character.
class MovePresetHolder : public Component {
    VARKEL_TYPE(MovePresetHolder, Component);

    struct MoveData {
        VARKEL_RECORD(MoveData);

        AnimatorId walkAnim;
        float speed = 0;
        float turnSpeed = 0;
    };

    Ref<RagdollCharacter> character;
    std::vector<MoveData> moveDatas;

    void Activate(const MoveData& gait);
    void Activate(int index) { Activate(moveDatas.at(index)); }
    /// Back to the gait that the driver was created with.
    void ActivateDefault() { Activate(_default); }

private:
    void OnCreate() override;

    MoveData _default;
};

}  // namespace Varkel::Kolvark
