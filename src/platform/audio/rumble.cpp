/*
 * Turns haptic pulses into SDL rumble on one device, which is chosen at construction and kept
 * until destruction. The constructor opens the device before it subscribes, and the destructor
 * unsubscribes before the device is closed, so a pulse always finds the motors in place.
 */
#include "platform/audio/rumble.h"

#include <SDL.h>

namespace Varkel {

struct Rumble::Motors {
    static constexpr Uint32 kSubsystems = SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC;

    // A pad without rumble is closed and reset to null, which lets the search go on to the next.
    Motors() : isOpen(SDL_InitSubSystem(kSubsystems) == 0) {
        for (int i = 0; isOpen && !pad && i < SDL_NumJoysticks(); ++i) {
            pad = SDL_JoystickOpen(i);
            if (pad && !SDL_JoystickHasRumble(pad)) SDL_JoystickClose(std::exchange(pad, nullptr));
        }
        if (isOpen && !pad && SDL_NumHaptics() > 0) vibrator = SDL_HapticOpen(0);
        if (vibrator) SDL_HapticRumbleInit(vibrator);
    }

    ~Motors() {
        if (pad) SDL_JoystickClose(pad);
        if (vibrator) SDL_HapticClose(vibrator);
        if (isOpen) SDL_QuitSubSystem(kSubsystems);
    }

    bool isOpen;
    SDL_Joystick* pad = nullptr;
    SDL_Haptic* vibrator = nullptr;
};

Rumble::Rumble() : _motors(std::make_unique<Motors>()) {
    Engine::Get<Haptics>().Pulsed.Add(this, &Rumble::Play);
}

Rumble::~Rumble() {
    // The subscription holds this object's address and must not outlive it. Haptics may be absent
    // by now, hence Find and the check.
    if (Haptics* haptics = Engine::Find<Haptics>()) haptics->Pulsed.RemoveAll(this);
}

void Rumble::Play(const HapticPulse& pulse) {
    constexpr float kLongestSeconds = 60;
    // Zero, negative and NaN values all become 0.
    const auto share = [](float value) { return value > 0 ? std::min(value, 1.f) : 0; };
    const auto milliseconds = static_cast<Uint32>(share(pulse.seconds / kLongestSeconds) * kLongestSeconds * 1000);
    const float intensity = share(pulse.intensity);
    if (_motors->pad) {
        // The heavy motor gives the dull part and the light one the crisp part; in the middle both run fully.
        const auto level = [&](float part) { return static_cast<Uint16>(intensity * share(2 * part) * UINT16_MAX); };
        // Sharpness 0.25 runs the heavy motor fully and the light one at half. Intensity 0 gives
        // two zero levels, which stops the pad.
        SDL_JoystickRumble(_motors->pad, level(1 - pulse.sharpness), level(pulse.sharpness), milliseconds);
    } else if (_motors->vibrator && intensity > 0) {
        SDL_HapticRumblePlay(_motors->vibrator, intensity, milliseconds);
    } else if (_motors->vibrator) {
        SDL_HapticRumbleStop(_motors->vibrator);
    }
}

}  // namespace Varkel
