/*
 * Keeps a row of hearts in step with a health value. The row is resized before the hearts are
 * filled, because UpdateHealth can only fill hearts that exist. The border between full and lost
 * hearts is _lastHearhtCount, which moves one heart at a time so that each loss gets its own
 * effect.
 */
#include "hand/status/hand_health_canvas.h"

#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HandHealthCanvas, healths, canvas, healthLostEffect, healthLostOnScreenEffect, healthBackgrounds,
              backgroundCountRate, healthCollectedEffect, takeDamageEffect);

void HandHealthCanvas::UpdateVisuals(float maxHealth, float newHealth) {
    // At a rate of 0.5, a maximum of 6 gives 3 backgrounds.
    healthBackgrounds.SetCount(RoundToInt(backgroundCountRate * maxHealth));
    SetHealthCount(maxHealth);
    UpdateHealth(newHealth);
}

void HandHealthCanvas::SetHealthCount(float maxHealth) {
    const int kinds = static_cast<int>(healths.predefinedItems.size());
    // Leaving here with no kinds also keeps the remainder below from dividing by zero. Growth
    // takes the kinds in turn: with 3 kinds, the heart at index 4 is of kind 1.
    if (maxHealth <= healths.Count() || kinds == 0) return healths.SetCount(RoundToInt(maxHealth));
    while (healths.Count() < maxHealth) healths.AddElement(healths.Count() % kinds).SetState(kAdded);
}

void HandHealthCanvas::UpdateHealth(float newHealth) {
    const int full = std::min(RoundToInt(newHealth), healths.Count());
    // The row may have shrunk since the last update; without this cap the loop for lost hearts
    // would index past its end.
    _lastHearhtCount = std::min(_lastHearhtCount, healths.Count());
    while (_lastHearhtCount < full) healths[_lastHearhtCount++].SetState(kFull);
    // Going from 5 to 3 loses the heart at index 4, then the one at index 3.
    while (_lastHearhtCount > full) {
        UIItem& heart = healths[--_lastHearhtCount];
        heart.SetState(kLost);
        healthLostEffect.SpawnItem(heart.GetTransform().LocalPosition(), heart.GetTransform().Parent());
        if (healthLostOnScreenEffect) healthLostOnScreenEffect->Play();
    }
}

void HandHealthCanvas::PlayHealthCollectedEffect() const {
    if (healthCollectedEffect) healthCollectedEffect->Play();
}

void HandHealthCanvas::PlayTakeDamageEffect() const {
    if (takeDamageEffect) takeDamageEffect->Play();
}

void HandHealthCanvas::OnCreate() {
    healths.SetCount(0);
    canvas->worldCamera = Camera::Main();
}

}  // namespace Varkel::Kolvark
