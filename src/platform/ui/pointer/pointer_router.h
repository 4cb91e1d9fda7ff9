#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/base/object.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer/pointer_event.h"

namespace Varkel {

class SceneObject;

/// Something that a tap would click right now, and a screen position at which it would.
struct Pressable {
    Ref<SceneObject> object;
    Vector2 position;
};

/// Turns each frame's pointer input into presses, clicks and drags of the elements on the canvases.
class PointerRouter : public System {
public:
    float dragThreshold = 10;  ///< In pixels.

    /// The front-most element that catches pointers at a screen position.
    SceneObject* HitTest(Vector2 screenPosition) const;
    /// Every button and other click handler that is shown, interactable and not covered, back to front.
    std::vector<Pressable> Pressables() const;

    void Run(Phase phase) override;

private:
    struct Press {
        std::shared_ptr<PointerEvent> event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clickable;
        Ref<SceneObject> draggable;
    };

    void Begin(int id, Vector2 position);
    void Follow(Press& press, Vector2 position);
    void End(Press& press, bool mayClick);

    std::map<int, Press> _presses;
};

}  // namespace Varkel
