/*
 * Turns presses into a squash, and clicks into a sound and OnClicked. No animation is stepped:
 * SetHeld stores the time and depth of the last change, and Decorate works out the present depth
 * from them.
 */
#include "platform/ui/widgets/selectable.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/draw/canvas_state.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

namespace {

constexpr float kPressRate = 35;      // Per second.
constexpr float kSpringDamping = 11;  // Per second.
constexpr float kSpringRate = 24;     // Radians a second.
constexpr float kHeldDarkening = 0.08f;

/// Stands apart from the buttons, because a click often hides the button that made it.
class ClickSpeaker {
public:
    void Play(AudioClip& clip) {
        // One source serves every click, so a new click replaces the clip of the last.
        if (!_source) _source = SceneObject::Create("Click speaker").AddComponent<AudioSource>();
        _source->clip = clip;
        _source->Play();
    }

private:
    Ref<AudioSource> _source;
};

}  // namespace

VARKEL_FIELDS(Selectable, interactable, squash, greyWhenLocked, clickSound);

bool Selectable::IsInteractable() const {
    for (const Transform* step = &GetTransform(); step; step = step->Parent()) {
        const auto* group = step->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return interactable;
}

void Selectable::OnPointerDown(PointerEvent&) {
    SetHeld(IsInteractable());
}

void Selectable::OnPointerUp(PointerEvent&) {
    SetHeld(false);
}

void Selectable::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    if (clickSound) Engine::Get<ClickSpeaker>().Play(*clickSound);
    OnClicked();
}

void Selectable::Decorate(CanvasState& state) const {
    // Looks at its own flag and not at the groups above, unlike IsInteractable.
    if (!interactable && greyWhenLocked) state.greyness = 1;
    if (squash == 0) return;

    const float depth = Depth();
    const Vector2 scale = 1.f - squash * depth * Vector2(0.6f, 1.2f);
    const Vector2 centre = RectTransform::Of(*this).GetRect().Center();
    // Shifting by centre * (1 - scale) keeps the centre still. Fully down, a squash of 0.08 gives
    // a scale of 0.952 by 0.904.
    state.toCanvas *= Trs(ToVector3(centre * (1.f - scale)), kIdentity, ToVector3(scale, 1));
    state.tint = (state.tint * (1 - kHeldDarkening * Clamp01(depth))).WithAlpha(state.tint.a);
}

float Selectable::Depth() const {
    const float elapsed = Time::UnscaledNow() - _changeTime;
    // Closes in on 1: after 0.1 seconds, e^-3.5 leaves 3% of the gap.
    if (_held) return 1 + (_depthAtChange - 1) * std::exp(-kPressRate * elapsed);
    // Crosses zero after a quarter swing, about 0.065 seconds, then overshoots below it.
    return _depthAtChange * std::exp(-kSpringDamping * elapsed) * std::cos(kSpringRate * elapsed);
}

void Selectable::SetHeld(bool held) {
    // A repeated state must not restart the curve.
    if (held == _held) return;
    // Even the briefest tap gets the whole spring.
    _depthAtChange = held ? Depth() : 1;
    // Set after Depth has been read, since that uses the old time and flag; a press during the
    // spring then starts from where it is.
    _changeTime = Time::UnscaledNow();
    _held = held;
}

}  // namespace Varkel
