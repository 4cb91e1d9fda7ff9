#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::Kolvark {

/// The target at the end of a stack run, in three looks: whole, cut to pieces, and stuck full of what was thrown.
class FestFinish : public Behaviour {
    VARKEL_TYPE(FestFinish, Behaviour);

    std::vector<Ref<Rigidbody>> rbs;
    Ref<SceneObject> normal;
    Ref<SceneObject> cuttable;
    Ref<SceneObject> pierced;
    Ref<SceneObject> sliceEffect;
    Ref<SceneObject> pierceEffect;

    void Slice();
    void Pierce();

private:
    void OnFirstFrame() override;
    void PlayEffect(const SceneObject* effect) const;
};

}  // namespace Varkel::Kolvark
