/*
 * Holds a current colour and sends it on at each change, either at once or in steps driven by the
 * player's fixed action manager. Start must come before any blend, as it supplies the player whose
 * manager runs it.
 */
#include "visuals/presentation/smooth_color_component.h"

#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(SmoothColorComponent, smoothTime, startColor, fireOnAwake, _connections);

void SmoothColorComponent::Data::Start(const InitArgs& args) {
    _currentColor = startColor;
    _player = args.player;
    if (fireOnAwake) _player->GetFixedActionManager().DoTimedAction(0, {}, [this] { DelayedInit(); });
}

void SmoothColorComponent::Data::DelayedInit() {
    // Sends the colour of that moment, so an input that came first is not undone by the start
    // colour.
    Fire(kColor, _currentColor);
}

Value SmoothColorComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    // A blend still running would otherwise go on overwriting `_currentColor`.
    _swapAction.Stop();
    if (index == kSet) {
        _currentColor = input.AsColor();
        Fire(kColor, _currentColor);
        return {};
    }
    const Color target = input.AsColor();
    // A blend cut short at half way continues from the half-way colour, without a jump.
    _startColor = _currentColor;
    _targetColor = target;
    _swapAction =
        _player->GetFixedActionManager().DoTimedAction(smoothTime, [this](float progress) { UpdateColor(progress); });
    return {};
}

void SmoothColorComponent::Data::UpdateColor(float progress) {
    _currentColor = LerpUnclamped(_startColor, _targetColor, progress);
    Fire(kColor, _currentColor);
}

}  // namespace Varkel
