#include "fatalities/props/para_sacilma.h"

#include "core/effects/a_reusable_item.h"
#include "core/scheduling/routine_manager.h"
#include "flow/levels/base_level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ParaSacilma, effect, effectDuration);

void ParaSacilma::Start(const BaseComponent::InitArgs& args) {
    _player = dynamic_cast<BaseLevelPlayer*>(args.player.Get());
}

void ParaSacilma::Released() {
    Holdable::Released();
    _effectInstance = effect.SpawnItem(kZero, &GetTransform());
    if (!_player) return;
    _player->GetFixedRoutineManager().DoAction(
        [item = _effectInstance] {
            if (item) item->Stop();
        },
        effectDuration);
}

}  // namespace Varkel::Kolvark
