#pragma once

#include "control/themes/general_theme_component.h"
#include "control/themes/level_theme_component.h"
#include "platform/base/event.h"

namespace Varkel::Kolvark {

/// Chooses one level's theme, in its first physics step, and tells those who dress themselves by it.
class Environment {
public:
    static constexpr std::string_view kExtraKey = "environment";

    using Listener = std::function<void(GeneralThemeComponent::Data&, LevelThemeAsset*)>;

    /// Made on first use.
    static Environment& GetForPlayer(LevelPlayer& player);

    /// Use `GetForPlayer`.
    explicit Environment(LevelPlayer& player);

    /// Null in a level without a `GeneralThemeComponent`, which all that follows the registering needs.
    GeneralThemeComponent::Data* Themer() const { return _themer.Get(); }
    void Register(GeneralThemeComponent::Data& themer) { _themer = themer; }
    void Register(LevelThemeComponent::Data& themeOverride) { _themeOverrides.emplace_back(themeOverride); }

    /// Null until one has been chosen.
    LevelThemeAsset* Theme() const { return _themer ? _themer->CurrentTheme() : nullptr; }
    void SetTheme(LevelThemeAsset* theme);
    const std::vector<Ref<LevelThemeAsset>>& Themes() const { return _themer->themes; }
    /// Calls back once: now if there is a theme, else when the next one is set.
    void Subscribe(Listener listener);

    void RestoreOriginalSkybox() { _themer->RestoreSkybox(); }
    void ChangeToAuxSkybox(int index, float time) { _themer->ChangeToAuxSkybox(index, time); }

private:
    void LateInit(const LevelPlayer& player);
    void ChooseByEquippedItem(const LevelPlayer& player);
    void ChooseByLevelOrder(const LevelPlayer& player);

    Ref<GeneralThemeComponent::Data> _themer;
    std::vector<Ref<LevelThemeComponent::Data>> _themeOverrides;
    Event<GeneralThemeComponent::Data&, LevelThemeAsset*> _listeners;
};

}  // namespace Varkel::Kolvark
