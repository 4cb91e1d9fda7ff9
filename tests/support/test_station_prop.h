#pragma once

#include "fatalities/props/station_prop.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {

class HoldableCharacter;

/// The game with a prop that finishes characters off just in front of the hand, an enemy straight ahead to carry it
/// to, and another far away so that one kill does not win the level.
class TestStationProp : public TestKolvark {
public:
    /// `name` below templates/station_props; `overrides`, if given, is laid over that template's components.
    explicit TestStationProp(std::string_view name, std::string_view overrides = {});

    template <class T = StationProp>
    T& Prop() const {
        return Get<T>("prop");
    }
    HoldableCharacter& Victim() const;

    /// Closes the hand on the prop.
    void PickUp();
    /// Flies on, working the prop as it says, until `done`; false when that does not come in time.
    [[nodiscard]] bool Work(const std::function<bool()>& done, float seconds);
    /// Flies on, holding the screen, until `done`.
    [[nodiscard]] bool FlyUntil(const std::function<bool()>& done, float seconds);
};

}  // namespace Varkel::Kolvark
