/*
 * Passes icons in and out as plain pointers over stored `Ref`s, while the sound player is not
 * stored here but asked for through `FatalitySoundPlayer::For` at each call.
 */
#include "fatalities/fatality_behaviour.h"

#include "fatalities/fatality_sound_player.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(FatalityBehaviour, _name, _icon, _roundedIcon, _priority);

Sprite* FatalityBehaviour::Icon() const {
    return _icon.Get();
}

void FatalityBehaviour::SetIcon(Sprite* icon) {
    _icon = icon;
}

Sprite* FatalityBehaviour::RoundedIcon() const {
    return _roundedIcon.Get();
}

void FatalityBehaviour::SetRoundedIcon(Sprite* icon) {
    _roundedIcon = icon;
}

FatalitySoundPlayer& FatalityBehaviour::SoundPlayer() const {
    return FatalitySoundPlayer::For(*this);
}

}  // namespace Varkel::Kolvark
