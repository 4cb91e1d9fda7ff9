#pragma once

#include "characters/character/character_detector.h"
#include "core/glue/contact_callbacks.h"
#include "level/runtime/base_component.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class Collider;
}

namespace Varkel::Kolvark {

/// A station that was never finished: it keeps track of the characters in its trigger and never starts.
class HundredButtonsFatality : public Behaviour, public IComponentExtension, public TriggerListener {
    VARKEL_TYPE(HundredButtonsFatality, Behaviour);

public:
    Ref<Collider> characterTrigger;

    void Start(const BaseComponent::InitArgs& args) override;
    /// Looks at the first character inside; it never starts.
    bool TryStart();
    const CharacterDetector& Detector() const { return _characterDetector; }

private:
    void TriggerEnter(TriggerCallbacks& sender, Collider& other) override;
    void TriggerExit(TriggerCallbacks& sender, Collider& other) override;

    CharacterDetector _characterDetector;
    Ref<LevelPlayer> _player;
};

}  // namespace Varkel::Kolvark
