#pragma once

#include <initializer_list>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_event.h"

namespace Varkel {
class Camera;
class RenderTexture;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Base of the menu elements that show a far-away rig through its camera, and let the player turn what is on it.
/// It sits beside a `RawImage`. The rig is shown, hidden and destroyed with it.
class PreviewImage : public Behaviour, public IDragHandler {
    VARKEL_TYPE(PreviewImage, Behaviour);

    /// Keys of remote values: whether dragging turns the model, and by how many degrees a pixel.
    static constexpr const char* remoteEnableHandRotation = "skin_preview_enabled";
    static constexpr const char* remoteskinPreviewRotateSpeed = "skin_preview_rotate_speed";

    void OnDrag(PointerEvent& event) override;
    /// Gives the camera a texture of about the element's size in pixels, unless it has one. Runs in every frame.
    void CapturePreview();

protected:
    /// Takes the rig over, once. Dragging turns `turntables`.
    void Adopt(SceneObject& rig, Camera& camera, std::initializer_list<Transform*> turntables);
    /// For each opening of the menu: reads the remote values and undoes the player's turns.
    void ResetTurntables();
    virtual void OnTurned() {}

    void OnFrame() override { CapturePreview(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Turntable {
        Ref<Transform> transform;
        Quaternion restRotation;
    };

    Ref<SceneObject> _rig;
    Ref<Camera> _camera;
    Ref<RenderTexture> _texture;
    std::vector<Turntable> _turntables;
    float _rotateSpeed = 1;
    bool _previewEnabled = false;
};

}  // namespace Varkel::Kolvark
