#pragma once

#include "platform/scene/behaviour.h"
#include "visuals/effects/mesh_trail.h"

namespace Varkel {

class MeshRenderer;

/// Leaves a trail of `target`'s mesh behind it.
class MeshRendererTrail : public Behaviour {
    VARKEL_TYPE(MeshRendererTrail, Behaviour);

public:
    Ref<MeshRenderer> target;
    /// Carried along.
    float delayTime = 0;
    /// In place of the target's own material.
    Ref<Material> materialOverride;

    const MeshTrail& RenderData() const { return _renderData; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    MeshTrail _renderData;
};

}  // namespace Varkel
