#pragma once

#include "core/glue/listener_slot.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class Camera;

/// Tells its listener each time a camera is about to draw the renderer of the object it is on.
class OnRenderNotifier : public Behaviour {
    VARKEL_TYPE(OnRenderNotifier, Behaviour);

public:
    struct Listener {
        virtual ~Listener() = default;
        virtual void WillRenderObject(const Camera& camera) = 0;
    };

    ListenerSlot<Listener> listener;

private:
    void OnEnable() override;
    void OnDisable() override;
    void BeforeCamera(const Camera& camera);
};

}  // namespace Varkel
