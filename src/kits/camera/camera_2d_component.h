#pragma once

#include "core/glue/contact_callbacks.h"
#include "kits/camera/side_2d_camera.h"
#include "level/components/colliders/collider_2d_shape.h"
#include "level/runtime/component_definition.h"

namespace Varkel {

class Collider2D;

/// A camera zone: while the camera trigger is inside its 2D area, or while it is forced on, its framing record is in
/// force at its priority, and its bounds keep the side camera's view inside them.
class Camera2DComponent : public ComponentKind<Camera2DComponent> {
    VARKEL_TYPE(Camera2DComponent, ComponentDefinition);

public:
    enum Input { kEnable, kDisable, kSetPriority, kForce, kRelease };

    class BaseData : public BaseComponent, public Side2DCameraModifier, public IChild, public Trigger2DListener {
        VARKEL_TYPE(BaseData, BaseComponent);

    public:
        int priority = 0;
        /// Where the view may reach, from the zone's centre. Not a number leaves that side open.
        float xMin = kNaN;
        float xMax = kNaN;
        float yMin = kNaN;
        float yMax = kNaN;
        Collider2DShape shape;

        /// Starts the zone with the record that it puts in force.
        void Start(const InitArgs& args, std::shared_ptr<Side2DCameraData> record);
        void End() override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        ElementReference Parent() const override { return _parent; }
        void SetParent(ElementReference parent) override { _parent = parent; }

        virtual void Activate();
        virtual void Deactivate();
        /// Puts the record in or out of the camera as the touch and the forced mode say.
        void UpdateState();

        Vector3 WorldCenter() const { return _data->centerData.Position(); }
        bool IsActive() const { return _active; }
        int CurrentPriority() const { return _cPriority; }
        /// Null before the start and for the shape `None`.
        Collider2D* GetCollider() const;
        const std::shared_ptr<Side2DCameraData>& Record() const { return _data; }
        Side2DCamera* Camera() const { return _camera.Get(); }

        void UpdatePosition(const Side2DCameraUpdateArgs& args, Side2DCameraUpdateData& data) override;

    protected:
        bool _startDisabled = false;
        ElementReference _parent;

    private:
        void TriggerEnter2D(Trigger2DCallbacks&, Collider2D& other) override { Touch(other, true); }
        void TriggerExit2D(Trigger2DCallbacks&, Collider2D& other) override { Touch(other, false); }
        void Touch(const Collider2D& other, bool touching);

        Ref<Collider2D> _collider;
        std::shared_ptr<Side2DCameraData> _data;
        Ref<LevelPlayer> _player;
        int _cPriority = 0;
        bool _forcedMode = false;
        bool _touchingTarget = false;
        bool _active = false;
        Ref<Side2DCamera> _camera;
    };

    class Data : public BaseData {
        VARKEL_TYPE(Data, BaseData);

    public:
        /// The zone's framing record.
        std::shared_ptr<Side2DCameraData> data = std::make_shared<Side2DCameraData>();

        void Start(const InitArgs& args) override;
    };
};

}  // namespace Varkel
