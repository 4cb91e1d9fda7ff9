#pragma once

#include "fatalities/mini_game.h"
#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

class FatalitySoundPlayer;

/// A behaviour that is a fatality: it stores the name, icons and priority, and finds the sounds on its object.
class FatalityBehaviour : public Behaviour, public IFatality {
    VARKEL_TYPE(FatalityBehaviour, Behaviour);

    static constexpr int kDefaultPriority = 5;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    Sprite* Icon() const override;
    void SetIcon(Sprite* icon) override;
    Sprite* RoundedIcon() const override;
    void SetRoundedIcon(Sprite* icon) override;
    int Priority() const override { return _priority; }
    void SetPriority(int priority) override { _priority = priority; }

    /// A silent one when its object has none.
    FatalitySoundPlayer& SoundPlayer() const;

protected:
    /// A template may override both.
    explicit FatalityBehaviour(std::string name, int priority = kDefaultPriority)
        : _name(std::move(name)), _priority(priority) {}

private:
    std::string _name;
    Ref<Sprite> _icon;
    Ref<Sprite> _roundedIcon;
    int _priority;
};

}  // namespace Varkel::Kolvark
