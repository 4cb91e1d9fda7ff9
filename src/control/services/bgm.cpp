/*
 * Holds at most one spawned track; starting another stops and destroys it first, while an index
 * out of range leaves the current music playing.
 */
#include "control/services/bgm.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(BGM, bgms);

void BGM::StartMusic(LevelPlayer&, int index) {
    if (index < 0 || index >= Count()) return;
    StopMusic();
    _instance = bgms[index].SpawnItem(kZero);
}

void BGM::StopMusic() {
    if (!_instance) return;
    _instance->Stop();
    std::exchange(_instance, nullptr)->GetSceneObject().Destroy();
}

}  // namespace Varkel::Kolvark
