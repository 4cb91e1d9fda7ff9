#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class AGameContext;
class Animator;
class Camera;
}  // namespace Varkel

namespace Varkel::Kolvark {

class SecondHandSkinManager;

/// A rig that holds a hand in front of a camera of its own, for menus.
class SkinPreview : public Behaviour {
    VARKEL_TYPE(SkinPreview, Behaviour);

    Ref<Camera> previewCamera;
    Ref<SecondHandSkinManager> skinManager;
    /// Optional; for whoever poses the rig.
    Ref<Animator> handAnimator;

    void InitSkinManager(AGameContext& context);
    /// Negative for the equipped skin.
    void SetSkinIndex(int index);

private:
    void OnCreate() override;
};

}  // namespace Varkel::Kolvark
