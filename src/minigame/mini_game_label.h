#pragma once

#include <string>

#include "minigame/mini_game.h"
#include "platform/base/object.h"

namespace Varkel {
class RoutineManager;
class Sprite;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// What a station is known and shown by, its name, icons and priority as its template gives them, and the level's
/// schedulers that it reaches through its `Player`. Mixed into every station, machine, weapon and station prop, which
/// list its fields among their own.
class MiniGameLabel : public IFatality {
public:
    static constexpr int kDefaultPriority = 5;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    Sprite* Icon() const override;
    void SetIcon(Sprite* icon) override;
    Sprite* RoundedIcon() const override;
    void SetRoundedIcon(Sprite* icon) override;
    int Priority() const override { return _priority; }
    void SetPriority(int priority) override { _priority = priority; }

    /// The level's schedulers: on physics time, and on frame time.
    RoutineManager& Steps() const;
    RoutineManager& Frames() const;

protected:
    explicit MiniGameLabel(std::string name = {}, int priority = kDefaultPriority)
        : _name(std::move(name)), _priority(priority) {}
    ~MiniGameLabel() = default;

    std::string _name;
    Ref<Sprite> _icon;
    Ref<Sprite> _roundedIcon;
    int _priority;
};

}  // namespace Varkel::Kolvark
