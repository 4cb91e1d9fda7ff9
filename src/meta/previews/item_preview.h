#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class Camera;
}

namespace Varkel::Kolvark {

/// A rig that holds a hand skin or a weapon in front of a camera of its own, for menus.
class ItemPreview : public Behaviour {
    VARKEL_TYPE(ItemPreview, Behaviour);

    Ref<Camera> previewCamera;
    Ref<Transform> skinAnchor;
    Ref<Transform> weaponAnchor;

private:
    void OnCreate() override;
};

}  // namespace Varkel::Kolvark
