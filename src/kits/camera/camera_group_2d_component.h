#pragma once

#include "core/scheduling/action_manager.h"
#include "kits/camera/camera_2d_component.h"

namespace Varkel {

/// A camera zone that makes its framing record from its own fields, with the record's defaults for the rest. Its points
/// are stored with it and do not change the framing.
class CameraGroup2DComponent : public ComponentKind<CameraGroup2DComponent> {
    VARKEL_TYPE(CameraGroup2DComponent, ComponentDefinition);

public:
    class Data : public Camera2DComponent::BaseData {
        VARKEL_TYPE(Data, Camera2DComponent::BaseData);

    public:
        struct DynamicData {
            VARKEL_RECORD(DynamicData);

            float zOffset = 0;
            Vector2 movementRate{0, 0};
            float verticalOffset = 0;
            float horizontalOffset = 0;
            float verticalOffsetAir = 0;
        };

        float maxZOffset = 25;
        bool snapGround = false;
        float snapBreakOffset = 0.7f;
        float maxHorizonralOffsetRate = 0.2f;
        Vector3 followForce{10, 10, 10};
        std::vector<DynamicData> points;

        void Start(const InitArgs& args) override;
        void Activate() override;
        void Deactivate() override;
        bool IsUpdating() const { return !_updateRoutine.IsFinished(); }

    private:
        /// Runs every frame while the zone is in force, and changes nothing.
        void UpdateGroup() {}

        ActionManager::Routine _updateRoutine;
    };
};

}  // namespace Varkel
