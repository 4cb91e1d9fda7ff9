#pragma once

#include <vector>

#include "platform/animation/animator_id.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class Animator;
class AReusableItem;
class Button;
class Image;
class Label;

/// One entry of a menu: gathers its parts so that the menu reaches them by index, and plays its visual states.
class UIItem : public Behaviour {
    VARKEL_TYPE(UIItem, Behaviour);

    /// A button that says which item, and which of its buttons, was clicked. Content gives just the button's path.
    class Button {
        VARKEL_RECORD(Button);

        Ref<Varkel::Button> button;
        Event<UIItem&, int> OnClick;

        void Initialize(int index, UIItem& item);
        void ButtonAction() const { OnClick(*_item, _index); }
        void ReadContent(const Json& json, ContentReader& reader);

    private:
        int _index = 0;
        Ref<UIItem> _item;
    };

    std::vector<Ref<Label>> texts;
    std::vector<Ref<Label>> styledTexts;
    Ref<Animator> animator;
    std::vector<Ref<Image>> images;
    std::vector<Ref<AReusableItem>> effects;
    std::vector<Ref<Component>> extraReferences;
    std::vector<AnimatorId> states;
    float stateTransitionTime = 0;  ///< As a share of the state's length; 0 for no fade.
    int extraAnimLayer = 1;
    std::vector<AnimatorId> extraAnims;
    std::vector<Button> buttons;  ///< Fixed once the item has been created.
    int tag = 0;                  ///< Free for the menu to use.

    /// The state last asked for.
    int CurrentState() const { return _currentState; }

    /// Null when there is no such element.
    Label* TryGetText(int index) const;
    Label* TryGetStyledText(int index) const;
    AReusableItem* TryGetEffect(int index) const;
    template <class T>
    static T* TryGet(const std::vector<Ref<T>>& array, int index) {
        return static_cast<size_t>(index) < array.size() ? array[index].Get() : nullptr;
    }

    /// Plays `states[stateIndex]`, or waits to do so until the animator is ready.
    void SetState(int stateIndex) { SetState(stateIndex, stateTransitionTime); }
    void SetState(int stateIndex, float overrideTransitionTime);
    void PlayExtraAnim(int index);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    int _currentState = 0;
    int _nextState = 0;  // Waiting to be played; once played, its complement.
};

}  // namespace Varkel
