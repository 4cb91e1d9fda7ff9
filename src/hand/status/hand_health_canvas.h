#pragma once

#include "core/effects/reusable_reference.h"
#include "flow/widgets/ui_collection.h"
#include "flow/widgets/ui_item.h"

namespace Varkel {
class Canvas;
}

namespace Varkel::Kolvark {

/// The row of hearts.
class HandHealthCanvas : public Behaviour {
    VARKEL_TYPE(HandHealthCanvas, Behaviour);

    enum HeartState { kFull, kLost, kAdded };

    UICollection<UIItem> healths;
    Ref<Canvas> canvas;
    /// Spawned at a heart as it is lost.
    ReusableReference healthLostEffect;
    UICollection<RectTransform> healthBackgrounds;
    /// Backgrounds for each point of health.
    float backgroundCountRate = 0.5f;
    /// All optional.
    Ref<AReusableItem> healthLostOnScreenEffect;
    Ref<AReusableItem> healthCollectedEffect;
    Ref<AReusableItem> takeDamageEffect;

    void UpdateVisuals(float maxHealth, float newHealth);
    void SetHealthCount(float maxHealth);
    void UpdateHealth(float newHealth);
    void PlayHealthCollectedEffect() const;
    void PlayTakeDamageEffect() const;

private:
    void OnCreate() override;

    int _lastHearhtCount = 0;  // Hearts shown full.
};

}  // namespace Varkel::Kolvark
