/*
 * Connects level logic to a character's look-at module. The component asks its outputs for a
 * character and a target one step after starting, keeps both, and lets its inputs begin or end the
 * look; the driver begins one without any logic.
 */
#include "characters/components/character_look_at_component.h"

#include "characters/character/holdable_character.h"
#include "characters/components/character_values.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(CharacterLookAtComponent, connections, time, sticky);
VARKEL_FIELDS(CharacterLookAtModuleDriver, chr, target);

void CharacterLookAtModuleDriver::OnFirstFrame() {
    chr->lookAtModule.Enable(*target, /*time=*/3, /*sticky=*/true);
}

void CharacterLookAtComponent::Data::Start(const InitArgs&) {
    OnNextStep([this] {
        _chr = CharacterOfObject(Fire(kGetCharacter));
        if (const auto* seen = Fire(kGetTarget).TryObject<Component>()) _target = seen->GetTransform();
    });
}

Value CharacterLookAtComponent::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    // With a character but no target, starting does nothing while stopping still works.
    if (!_chr) return {};
    if (index == kStartLooking && _target) _chr->lookAtModule.Enable(*_target, time, sticky);
    if (index == kStopLooking) {
        // The look ends first, or the next physics step would turn the head back to the target.
        _chr->lookAtModule.ResetSticky();
        _chr->lookAtModule.RestoreOriginalRotation();
    }
    return {};
}

}  // namespace Varkel::Kolvark
