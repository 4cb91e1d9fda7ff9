#pragma once

#include "platform/scene/behaviour.h"
#include "visuals/polygons/polygon.h"
#include "visuals/polygons/polygon_instance.h"

namespace Varkel {

class PolygonVisualizer;

/// Draws the polygons it holds on its own object, anew each time it is enabled.
class PolygonRenderer : public Behaviour {
    VARKEL_TYPE(PolygonRenderer, Behaviour);

public:
    struct Data {
        VARKEL_RECORD(Data);

        /// Nothing is drawn without a visualizer.
        bool IsValid() const { return static_cast<bool>(visualizer); }

        /// Kept for editing; the drawing does not read them.
        int subdivisionCount = 0;
        int cubicness = 0;
        std::vector<Polygon> polygons;
        Ref<PolygonVisualizer> visualizer;
        Color color = kWhite;
    };

    Data data;

    /// Draws the polygons again, in `data.color`.
    void UpdateVisuals();
    /// Makes the instance on this object when there is none and the data is valid.
    void EnsureInstance();

    PolygonInstance* Instance() const { return _polygonInstance.Get(); }

protected:
    void OnEnable() override;

private:
    Ref<PolygonInstance> _polygonInstance;
};

}  // namespace Varkel
