/*
 * Plays an item's states through its animator and passes button clicks on with their index. A
 * state asked for too early is kept in _nextState, and the item stays enabled until OnFrame has
 * played it; then it disables itself, so an idle item costs no frame updates.
 */
#include "flow/widgets/ui_item.h"

#include "core/effects/a_reusable_item.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_reader.h"
#include "platform/reflect/describe.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel {

namespace {

const AnimatorId& StateAt(const std::vector<AnimatorId>& states, int index) {
    // The cast turns a negative index into a huge one, so one comparison catches both ends.
    if (static_cast<size_t>(index) >= states.size()) {
        throw IndexOutOfRangeError(fmt::format("The item has no animation {}.", index));
    }
    return states[index];
}

}  // namespace

VARKEL_FIELDS(UIItem::Button, button);
VARKEL_FIELDS(UIItem, texts, styledTexts, animator, images, effects, extraReferences, states, stateTransitionTime,
              extraAnimLayer, extraAnims, buttons, tag);

void UIItem::Button::Initialize(int index, UIItem& item) {
    _index = index;
    _item = item;
    // The handler captures this button's address, so the vector that holds it must not reallocate
    // afterwards.
    button->onClick.Add(&item, [this] { ButtonAction(); });
}

void UIItem::Button::ReadContent(const Json& json, ContentReader& reader) {
    json.IsObject() ? reader.ReadFields(json, *this) : reader.Read(json, button);
}

Label* UIItem::TryGetText(int index) const {
    return TryGet(texts, index);
}

Label* UIItem::TryGetStyledText(int index) const {
    return TryGet(styledTexts, index);
}

AReusableItem* UIItem::TryGetEffect(int index) const {
    return TryGet(effects, index);
}

void UIItem::SetState(int stateIndex, float overrideTransitionTime) {
    _currentState = stateIndex;
    if (!animator) return;
    if (!animator->IsInitialized()) {
        // Just the index is kept: OnFrame later plays the state without a fade, whatever
        // transition time was given.
        _nextState = stateIndex;
        SetEnabled(true);
        return;
    }
    if (overrideTransitionTime <= 0) {
        animator->Play(StateAt(states, stateIndex), 0, 0.f);
    } else {
        animator->CrossFade(StateAt(states, stateIndex), overrideTransitionTime);
    }
    // The complement is negative for every valid index, 0 included (0 becomes -1, 2 becomes -3),
    // so OnFrame will not play the state again.
    _nextState = ~stateIndex;
}

void UIItem::PlayExtraAnim(int index) {
    animator->Play(StateAt(extraAnims, index), extraAnimLayer, 0.f);
}

void UIItem::OnCreate() {
    SetEnabled(true);
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i].Initialize(i, *this);
}

void UIItem::OnFrame() {
    if (_nextState >= 0 && animator && _nextState < std::ssize(states)) {
        // Still enabled, so the next frame tries again.
        if (!animator->IsInitialized()) return;
        animator->Play(states[_nextState], 0, 0.f);
        _nextState = ~_nextState;
    }
    SetEnabled(false);
}

}  // namespace Varkel
