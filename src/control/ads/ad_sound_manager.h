#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

class AdManager;
class KolvarkGameContext;

/// Silences the game while an ad plays or the application is in the background. `AdManager` adds it to its object.
class AdSoundManager : public Behaviour {
    VARKEL_TYPE(AdSoundManager, Behaviour);

    AdManager* Owner() const;
    KolvarkGameContext* GameContext() const;
    /// Whether the mixer has loaded. Until then the two below do nothing.
    bool Ready() const;

    void TurnOffSounds();
    /// To what the player's sound setting says.
    void RestoreSounds();

private:
    void OnFirstFrame() override;
    void OnApplicationFocus(bool hasFocus) override { hasFocus ? RestoreSounds() : TurnOffSounds(); }
    void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }
    void OnInit();
};

}  // namespace Varkel::Kolvark
