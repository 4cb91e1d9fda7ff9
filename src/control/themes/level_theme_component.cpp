/*
 * Registers its theme with the level's environment at the start, and later turns its inputs into a
 * theme change or a sky fade there.
 */
#include "control/themes/level_theme_component.h"

#include "control/themes/environment.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(LevelThemeComponent, connections, theme, skyboxTransitionTime, overrideOnAwake);

void LevelThemeComponent::Data::Start(const InitArgs&) {
    Environment::GetForPlayer(Player()).Register(*this);
}

Value LevelThemeComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    Environment& environment = Environment::GetForPlayer(Player());
    if (index == kApplyTheme) environment.SetTheme(theme.Get());
    // Needs a current theme, since the index is looked up among that theme's skies.
    if (index == kFadeToAuxSkybox) environment.ChangeToAuxSkybox(input.AsInt(), skyboxTransitionTime);
    return {};
}

}  // namespace Varkel::Kolvark
