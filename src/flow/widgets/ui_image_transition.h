#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "core/scheduling/action_manager.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class RectTransform;
class Sprite;
class SpriteRenderer;

/// Flies pooled sprites from one box to another, on unscaled time. A sprite shows for just as long as it flies.
class UIImageTransition : public Behaviour {
    VARKEL_TYPE(UIImageTransition, Behaviour);

    /// A fixed box, or a rectangle that may move meanwhile. A null parent means world space.
    class Endpoint {
    public:
        explicit Endpoint(Bounds localBox = {}) : _lastBounds(localBox) {}
        Endpoint(const Transform* parent, RectTransform& rect);

        /// The last known box once the rectangle is gone.
        Bounds GetBounds(const Transform* parent);
        Bounds CalculateBounds(const Transform* parent) const;
        static Bounds InverseTransformBounds(const Bounds& bounds, const Transform* parent);
        static Bounds TransformBounds(const Bounds& bounds, const Transform* parent);

    private:
        Ref<RectTransform> _transform;
        Bounds _lastBounds;
    };

    struct TransitionParameters {
        Bounds source;
        Endpoint target{};
        Ref<Transform> simulationParent;  ///< The space of both boxes.
        Ref<Sprite> sprite;
        bool fitInFrame = false;  ///< Keeps the sprite's proportions.
        std::any data;
        std::function<void(const std::any& data)> onComplete;  ///< Not called for a flight that is stopped.
        float time = 0;
    };

    ActionManager::Action TranslateImage(TransitionParameters params);
    static Bounds Lerp(const Bounds& b1, const Bounds& b2, float progress);

private:
    struct Pointer {
        TransitionParameters value;
        Ref<SpriteRenderer> instance;
    };

    void OnFrame() override { _actionManager.Update(Time::UnscaledDelta()); }

    std::shared_ptr<Pointer> TakePointer();
    void Place(Pointer& pointer, float progress) const;
    void Finish(const std::shared_ptr<Pointer>& pointer, bool completed);

    std::vector<std::shared_ptr<Pointer>> _parameterPool;
    ActionManager _actionManager;
};

}  // namespace Varkel
