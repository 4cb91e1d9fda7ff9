#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class ItemSet;
}

namespace Varkel::Kolvark {

class BaseHandFeature;
class HandCharacter;
class Holdable;

/// Keeps the player's hand in the skin that is equipped, or being tried out.
class HandSkinManager : public Behaviour {
    VARKEL_TYPE(HandSkinManager, Behaviour);

    /// The saved id of the skin that is being tried out; -1 for none.
    static constexpr const char* kTryOutKey = "tryItSkinOverride";

    /// The skin is its only child.
    Ref<Transform> skinAnchor;
    /// Content 0 of an item is a template with an animator, and perhaps a feature, on its root.
    Ref<ItemSet> skinSet;

    /// Shows the selected skin.
    void UpdateSkin() { UpdateSkin(SelectedIndex()); }
    /// An index without a skin leaves the present one on.
    void UpdateSkin(int index);
    /// The id of the skin that it was last asked to show.
    int ShownIndex() const { return _selectedId; }

private:
    void OnCreate() override;
    void HandStart();
    int SelectedIndex() const;
    void OnHoldStateChanged(Holdable& holdable, bool held);
    void StopTrail();

    Ref<HandCharacter> _hand;
    Ref<BaseHandFeature> _currentFeature;
    int _selectedId = 0;
};

}  // namespace Varkel::Kolvark
