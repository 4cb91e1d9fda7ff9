/*
 * Keeps the typed numbers from one GUI pass to the next and the component that the buttons act on.
 */
#pragma once

#include <string>

#include "level/components/movement/bezier_movement_component.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class DebugGui;

/// On-screen buttons for every input of a `BezierMovementComponent`.
class BezierMovementComponent::Data::Temp : public Behaviour {
    VARKEL_TYPE(Temp, Behaviour);

public:
    void SeedData(Data& data) { _data = data; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DebugGui& gui);

    // Until `SeedData` sets this, pressing a button does nothing.
    Ref<Data> _data;
    std::string _indexString;
    std::string _dampingString;
    std::string _directionString;
};

}  // namespace Varkel
