#pragma once

#include "control/game_component.h"
#include "flow/menus/base_menu.h"

namespace Varkel {
class CanvasGroup;
}

namespace Varkel::Kolvark {

/// Shows how to play from the start of each level until the hand is flying, but never beside a station's own hint.
class SteeringHint : public MenuExtension {
    VARKEL_TYPE(SteeringHint, MenuExtension);

    Ref<CanvasGroup> group;
    float fadeSeconds = 0.2f;

    void Prepare(BaseMenu& menu) override;

private:
    void OnFrame() override;
    bool IsWanted() const;

    Ref<GameComponent::Data> _game;
    Ref<BaseMenu> _menu;
};

}  // namespace Varkel::Kolvark
