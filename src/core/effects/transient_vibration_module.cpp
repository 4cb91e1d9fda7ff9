/*
 * Lets queued pulse trains share one steady beat: each due frame plays the front entry, and an
 * entry leaves with its first pulse at or past its end time. The module switches itself off when
 * the queue is empty, and adding a train switches it on.
 */
#include "core/effects/transient_vibration_module.h"

#include <algorithm>

#include "platform/audio/haptics.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene.h"

namespace Varkel {
namespace {

struct SharedModule {
    Ref<TransientVibrationModule> instance;
};

}  // namespace

VARKEL_FIELDS(TransientVibrationModule);

TransientVibrationModule& TransientVibrationModule::Instance() {
    Ref<TransientVibrationModule>& instance = Engine::Get<SharedModule>().instance;
    if (!instance) instance = Scene::FindFirst<TransientVibrationModule>();
    if (!instance) instance = SceneObject::Create("TransientVibrationModule").AddComponent<TransientVibrationModule>();
    return *instance;
}

void TransientVibrationModule::AddVibration(float androidIntensity, float androidSharpness, float iosIntensity,
                                            float iosSharpness, float duration, ObjectId id) {
    // Time runs while a train waits. With trains of 1 and 0.5 seconds queued together in that
    // order, the second is past its end when its turn comes and gives a single pulse.
    const float endTime = Time::UnscaledNow() + duration;
    const auto queued = std::ranges::find(_effects, id, &PlayingEffect::id);
    PlayingEffect& effect = queued == _effects.end() ? _effects.emplace_back() : *queued;
    effect = {id, endTime, androidIntensity, androidSharpness, iosIntensity, iosSharpness};
    SetEnabled(true);
}

void TransientVibrationModule::RemoveVibration(ObjectId id) {
    std::erase_if(_effects, [id](const PlayingEffect& effect) { return effect.id == id; });
}

void TransientVibrationModule::OnFrame() {
    const float now = Time::UnscaledNow();
    if (now < _vibrationSmallCooldown) return;
    _vibrationSmallCooldown = now + VIBRATION_INTERVAL;
    if (_effects.empty()) return SetEnabled(false);

    // A copy, because the entry may be erased before it is played.
    const PlayingEffect effect = _effects.front();
    if (now >= effect.endTime) _effects.erase(_effects.begin());
    Engine::Get<Haptics>().PlayTransient(effect.androidIntensity, effect.androidSharpness);
}

}  // namespace Varkel
