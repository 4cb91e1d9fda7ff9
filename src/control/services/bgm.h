#pragma once

#include "core/effects/reusable_reference.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class LevelPlayer;
}

namespace Varkel::Kolvark {

/// The background music, which plays on from one level to the next.
class BGM : public Behaviour {
    VARKEL_TYPE(BGM, Behaviour);

    std::vector<ReusableReference> bgms;

    bool Playing() const { return static_cast<bool>(_instance); }
    int Count() const { return static_cast<int>(bgms.size()); }

    /// Replaces what is playing. Does nothing when there is no such track.
    void StartMusic(LevelPlayer& player, int index = 0);
    void StopMusic();

private:
    Ref<AReusableItem> _instance;
};

}  // namespace Varkel::Kolvark
