#pragma once

#include "core/effects/reusable_reference.h"
#include "level/components/joints/joint_component_data.h"
#include "platform/base/event.h"
#include "platform/base/ordered_map.h"

namespace Varkel {

/// A structure whose joints give way under load.
class PhysicalComplex : public ComponentKind<PhysicalComplex> {
    VARKEL_TYPE(PhysicalComplex, ComponentDefinition);

public:
    enum Input { kGetSelf };

    /// Carries the place of the break.
    enum Output { kBroke };

    struct JointData {
        VARKEL_RECORD(JointData);

        float breakForce = 0;
        Ref<JointComponentData> jointData;
    };

    struct RigidbodyData {
        VARKEL_RECORD(RigidbodyData);

        Ref<Rigidbody2D> body;
    };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        /// The watched joints, by the id of their component.
        OrderedMap<int, JointData> jointDatas;
        /// The bodies whose mass is scaled, by the id of their spawner.
        OrderedMap<int, RigidbodyData> physicalBodies;
        float breakForceMultiplayer = 1;
        float breakTorqueMultiplayer = 1;
        float massMultiplayer = 1;
        /// The time step that a joint's reaction is measured over; 0 for the physics step.
        float breakForceTime = 0;
        ReusableReference breakEffect;

        Event<const JointData&, Vector3> onBreak;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }

    private:
        void SetUp();
        void CheckJoints();
        bool IsOverloaded(const Joint2D& joint, float breakForce) const;
        void Break(const JointData& entry, Joint2D& joint);

        LogicConnections _connections;
    };
};

}  // namespace Varkel
