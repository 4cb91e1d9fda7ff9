/*
 * Keeps a list of the characters inside a trigger: Start makes this object the listener of the
 * trigger's callbacks, and enters and exits are passed on to the detector.
 */
#include "fatalities/props/hundred_buttons_fatality.h"

#include "platform/physics3d/collider.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HundredButtonsFatality, characterTrigger);

void HundredButtonsFatality::Start(const BaseComponent::InitArgs& args) {
    _player = args.player;
    _characterDetector = CharacterDetector();
    // The callbacks component goes on the trigger's own object, which need not be this one.
    if (characterTrigger) characterTrigger->GetSceneObject().GetOrAddComponent<TriggerCallbacks>().listener = this;
}

bool HundredButtonsFatality::TryStart() {
    for ([[maybe_unused]] HoldableCharacter& character : _characterDetector) return false;
    return false;
}

void HundredButtonsFatality::TriggerEnter(TriggerCallbacks&, Collider& other) {
    _characterDetector.OnTriggerEnter(other);
}

void HundredButtonsFatality::TriggerExit(TriggerCallbacks&, Collider& other) {
    _characterDetector.OnTriggerExit(other);
}

}  // namespace Varkel::Kolvark
