#include "visuals/effects/effect_player.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(EffectPlayer, effect);

void EffectPlayer::Play() {
    effect.SpawnItem(kZero, &GetTransform());
}

void EffectPlayer::Stop() {
    effect.Stop();  // Only its own spawn, and not once the pool has handed the item to somebody else.
}

}  // namespace Varkel
