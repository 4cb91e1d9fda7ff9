/*
 * Plays an entry's animator states and runs its frame update just while there is something to wait
 * for. A state asked for before the animator is ready is remembered, and `OnFrame` tries it again
 * until it has been played, then switches the element off.
 */
#include "flow/menus/lists/list_element.h"

#include "flow/menus/menu_helpers.h"
#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel {

VARKEL_FIELDS(ListElement, title, subTitle, detail, animator, images, mainState, secondaryState, disabledState,
              extraAnimLayer, extraAnims, mainButton, secondaryButton);

void ListElement::OnCreate() {
    if (mainButton) mainButton->onClick.Add(this, [this] { CallIfSet(MainButtonClicked, *this); });
    if (secondaryButton) secondaryButton->onClick.Add(this, [this] { CallIfSet(SecondaryButtonClicked, *this); });
    SetEnabled(true);
}

void ListElement::SetCurrentState(State state) {
    _state = state;
    SetState(state == State::Main ? mainState : state == State::Secondary ? secondaryState : disabledState);
}

void ListElement::SetState(AnimatorId state) {
    if (!animator) return;
    if (!animator->IsInitialized()) {
        _nextState = state;
        return SetEnabled(true);
    }
    // Cleared before playing, which tells `OnFrame` that nothing waits any more.
    _nextState = {};
    for (int layer = 0; layer < animator->LayerCount(); ++layer) {
        // The base layer is played without asking; higher layers are left alone unless they have
        // the state.
        if (layer == 0 || animator->HasState(state, layer)) animator->Play(state, layer, 0);
    }
}

void ListElement::OnFrame() {
    if (_nextState) SetState(_nextState);
    if (!_nextState || !animator) SetEnabled(false);
}

void ListElement::PlayExtraAnim(int index) {
    // Needs an animator, and an index within `extraAnims`: `at` throws for one outside.
    animator->Play(extraAnims.at(index), extraAnimLayer, 0);
}

}  // namespace Varkel
