#pragma once

#include <vector>

#include "core/effects/reusable_reference.h"

namespace Varkel::Kolvark {

class IFatality;

/// A station's sounds, on the station's own object. Every lookup gives a group, if only a silent one, so that a station
/// never has to ask which sounds it has.
class FatalitySoundPlayer : public Behaviour {
    VARKEL_TYPE(FatalitySoundPlayer, Behaviour);

    /// Takes on one sound. Content writes `{ "name": "pour", "effects": [...] }`; only an aux group needs a name.
    class AudioEffectGroup {
        VARKEL_RECORD(AudioEffectGroup);

        std::string name;
        std::vector<ReusableReference> effects;

        void Inject(FatalitySoundPlayer& owner) { _owner = owner; }
        FatalitySoundPlayer* Owner() const { return _owner.Get(); }

        /// Plays one of the effects, at random.
        void Play();
        /// Plays under `parent`, or else under the owner. Null when there is no such effect.
        AReusableItem* PlaySpecific(int idx, Transform* parent = nullptr);
        /// Plays unless the group has played since the last `StopAll`, even if that sound has ended.
        void PlayOnce();
        void StopAll();

    private:
        struct Instance {
            Ref<AReusableItem> item;
            /// A finished item goes back to its pool, and its next run is somebody else's.
            int runId = 0;
        };

        Ref<FatalitySoundPlayer> _owner;
        std::vector<Instance> _instances;
    };

    AudioEffectGroup onHitCharacter, onGrabCharacter, onReleaseCharacter, onKillCharacter, idle;
    /// A station's own groups, which it asks for by name.
    std::vector<AudioEffectGroup> aux;

    /// The player on the fatality's object, or else a silent one.
    static FatalitySoundPlayer& For(const IFatality& fatality);
    /// The same; false when it is the silent one.
    static bool TryGetFor(const IFatality& fatality, Ref<FatalitySoundPlayer>& player);

    AudioEffectGroup& CharacterHit() { return onHitCharacter; }
    AudioEffectGroup& CharacterGrab() { return onGrabCharacter; }
    AudioEffectGroup& CharacterRelease() { return onReleaseCharacter; }
    AudioEffectGroup& CharacterKill() { return onKillCharacter; }
    AudioEffectGroup& Idle() { return idle; }
    AudioEffectGroup& Aux(int idx);
    /// The aux group of that name. A missing one is logged as an error that names `owner` and the group, and is
    /// silent.
    AudioEffectGroup& Group(std::string_view groupName, std::string_view owner);

private:
    void OnCreate() override;

    AudioEffectGroup _silence;
};

}  // namespace Varkel::Kolvark
