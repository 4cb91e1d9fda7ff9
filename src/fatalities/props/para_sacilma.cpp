#include "fatalities/props/para_sacilma.h"

#include "core/effects/a_reusable_item.h"
#include "core/scheduling/routine_manager.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ParaSacilma, effect, effectDuration, hint);

namespace {

/// The longest touch that is a tap, in seconds, and the steering beyond which a touch is a swipe.
constexpr float kTapSeconds = 0.3f;
constexpr float kStillFinger = 0.25f;

}  // namespace

void ParaSacilma::Start(const BaseComponent::InitArgs& args) {
    _player = dynamic_cast<BaseLevelPlayer*>(args.player.Get());
}

void ParaSacilma::Holded(HandCharacter& hand) {
    Holdable::Holded(hand);
    // The finger that flew the hand into it may still be down: only a touch that begins later can let go.
    _wasPressed = true;
    _touchedAt = -kInfinity;
    if (hint) hint->Play();
}

void ParaSacilma::Released() {
    Holdable::Released();
    if (hint) hint->Stop();
    _effectInstance = effect.SpawnItem(kZero, &GetTransform());
    if (!_player) return;
    _player->GetFixedRoutineManager().DoAction(
        [item = _effectInstance] {
            if (item) item->Stop();
        },
        effectDuration);
}

void ParaSacilma::OnPhysicsStep() {
    HandCharacter* hand = Carrier();
    if (!hand) return;
    const HandCharacter::Input& input = hand->input;
    const float now = Time::PhysicsNow();
    if (input.action1 && !_wasPressed) _touchedAt = now;
    if (Length(Vector2(input.movement.x, input.movement.y)) > kStillFinger) _touchedAt = -kInfinity;
    const bool tapped = _wasPressed && !input.action1 && now - _touchedAt <= kTapSeconds;
    _wasPressed = input.action1;
    // A tap while the hand is not the player's (a station, a weapon, a hit) does not open it.
    if (tapped && !hand->IsBusy()) hand->ReleaseObject();
}

}  // namespace Varkel::Kolvark
