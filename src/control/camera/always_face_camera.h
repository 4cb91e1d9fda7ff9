#pragma once

#include "level/runtime/base_component.h"
#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

class CameraController;

/// Points its object's z axis at the camera for as long as the object can be seen.
class AlwaysFaceCamera : public Behaviour {
    VARKEL_TYPE(AlwaysFaceCamera, Behaviour);

    /// Without a rig it faces the main camera.
    Ref<CameraController> controller;

    /// Gives the level's rig to all on and below `object`, active or not, that have none.
    static void EnsureInit(const SceneObject& object, LevelPlayer& player);
    void EnsureInit(LevelPlayer& player);
    Vector3 CamPos() const;

private:
    void OnFrame() override { GetTransform().LookAt(CamPos()); }
    void OnBecameVisible() override;
    void OnBecameInvisible() override { SetEnabled(false); }
};

/// Points its object's z axis at the level's camera from the level's start on, seen or not.
class SpriteTransparencyByCamera : public Behaviour, public IComponentExtension {
    VARKEL_TYPE(SpriteTransparencyByCamera, Behaviour);

    Ref<CameraController> controller;

    void Start(const BaseComponent::InitArgs& args) override;
    Vector3 CamPos() const;
};

}  // namespace Varkel::Kolvark
