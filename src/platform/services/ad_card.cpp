#include "platform/services/ad_card.h"

#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel {

VARKEL_FIELDS(AdCard, seconds, countdown, progress, closeButton, doneButton);

void AdCard::OnCreate() {
    _secondsLeft = seconds;
    _gameTimeScale = Time::Scale();
    Time::SetScale(0);
    closeButton->onClick.Add(this, &AdCard::Close);
    doneButton->onClick.Add(this, &AdCard::Close);
    Draw();
}

void AdCard::OnFrame() {
    // The flow goes on behind the card and may set the scale for the next level; that waits until the card is gone.
    if (Time::Scale() != 0) {
        _gameTimeScale = Time::Scale();
        Time::SetScale(0);
    }
    _secondsLeft -= Time::UnscaledDelta();
    Draw();
}

void AdCard::Draw() {
    countdown->SetText(ToText(CeilToInt(_secondsLeft)));
    countdown->GetSceneObject().SetActive(_secondsLeft > 0);
    doneButton->GetSceneObject().SetActive(_secondsLeft <= 0);
    progress->fillAmount = InverseLerp(seconds, 0, _secondsLeft);
}

void AdCard::Close() {
    if (IsDestroyed()) return;
    if (Time::Scale() == 0) Time::SetScale(_gameTimeScale);
    const Event<bool> listeners = onClosed;
    GetSceneObject().DestroyImmediate();
    listeners(_secondsLeft <= 0);
}

}  // namespace Varkel
