#include "machines/christmas_tree.h"

#include "characters/character/holdable_character.h"
#include "fatalities/modules/pull.h"
#include "hand/hand_character.h"
#include "level/runtime/level_player.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ChristmasTree, targetPoint, pullFactor);

void ChristmasTree::Start(const BaseComponent::InitArgs& args) {
    _player = args.player;
    _player->GetFixedRoutineManager().DoRoutine([this] { FUpdate(); });
}

void ChristmasTree::FUpdate() {
    if (!HasCharacter()) Catch();
    if (!HasCharacter()) return;
    Rigidbody& head = _character->bodyReferences.Head();
    Pull(head, targetPoint->Position(), pullFactor);
}

/// Of several that arrive together only the last listed is hung, and only it is taken over: any other would be left
/// busy, where no hand could ever grab it again.
void ChristmasTree::Catch() {
    HoldableCharacter* last = nullptr;
    for (HoldableCharacter& character : _detector) last = &character;
    if (!last) return;
    _character = last;
    if (HandCharacter* carrier = last->Carrier()) carrier->ReleaseObject();
    last->SwitchMode(HoldableCharacter::Mode::Busy);
}

}  // namespace Varkel::Kolvark
