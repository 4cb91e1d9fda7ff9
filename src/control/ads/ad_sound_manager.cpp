/*
 * Sets the master volume to zero while an ad is open or the application is out of focus, then
 * applies the player's setting again. Network events and the focus and pause handlers all end in
 * the same two methods.
 */
#include "control/ads/ad_sound_manager.h"

#include "control/context/kolvark_game_context.h"
#include "control/services/player_settings.h"
#include "flow/context/audio_mixer_control.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(AdSoundManager);

AdManager* AdSoundManager::Owner() const {
    return GetComponent<AdManager>();
}

KolvarkGameContext* AdSoundManager::GameContext() const {
    return GetComponent<KolvarkGameContext>();
}

bool AdSoundManager::Ready() const {
    const KolvarkGameContext* context = GameContext();
    return context && context->audioControl && context->audioControl->IsLoaded();
}

void AdSoundManager::OnFirstFrame() {
    // Needs an `AdManager` on the same object. `OnInit` runs at once if the network is already up.
    Owner()->NotifyOnSdkInitialized([this] { OnInit(); });
}

void AdSoundManager::OnInit() {
    AdMediation& network = AdMediation::Current();
    network.onInterstitialOpened.Add(this, &AdSoundManager::TurnOffSounds);
    network.onRewardedOpened.Add(this, &AdSoundManager::TurnOffSounds);
    network.onInterstitialClosed.Add(this, &AdSoundManager::RestoreSounds);
    network.onRewardedClosed.Add(this, &AdSoundManager::RestoreSounds);
}

void AdSoundManager::TurnOffSounds() {
    if (Ready()) GameContext()->audioControl->SetMaster(0);
}

void AdSoundManager::RestoreSounds() {
    // Reads the setting, not a remembered volume, so one restore undoes several mutes in a row.
    if (Ready()) SoundSettingManager::Apply(*GameContext());
}

}  // namespace Varkel::Kolvark
