/*
 * Stores each switch as a number and passes it on to the mixer or the haptics. Apply reads the
 * stored value, so it serves both a change and the start of a run.
 */
#include "control/services/player_settings.h"

#include "flow/context/a_game_context.h"
#include "flow/context/audio_mixer_control.h"
#include "platform/audio/haptics.h"
#include "platform/services/stored_settings.h"

namespace Varkel::Kolvark {
namespace {

bool IsOn(const char* key) {
    // A key never written reads as 1, which makes on the default.
    return Engine::Get<StoredSettings>().GetInt(key, 1) == 1;
}

}  // namespace

bool SoundSettingManager::GetEnabled() {
    return IsOn(kSoundSettingKey);
}

void SoundSettingManager::SetEnabled(AGameContext& context, bool enabled) {
    // Must precede Apply, which would otherwise bring back the old value.
    Engine::Get<StoredSettings>().SetInt(kSoundSettingKey, enabled);
    Apply(context);
}

void SoundSettingManager::Apply(AGameContext& context) {
    // Without an audio control the setting stays stored and waits for a later Apply.
    if (context.audioControl) context.audioControl->SetMaster(GetEnabled() ? 1 : 0);
}

bool VibrationSettingManager::GetEnabled() {
    return IsOn(kVibrationSettingKey);
}

void VibrationSettingManager::SetEnabled(bool enabled) {
    Engine::Get<StoredSettings>().SetInt(kVibrationSettingKey, enabled);
    Apply();
}

void VibrationSettingManager::Apply() {
    Engine::Get<Haptics>().SetEnabled(GetEnabled());
}

}  // namespace Varkel::Kolvark
