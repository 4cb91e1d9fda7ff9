/*
 * Watches the joints of a structure and disables those whose load passes a limit. `Start` sets a
 * repeated check going and leaves the lookup of sibling components to the next step. Each check
 * asks the components for their joints anew, and a break is reported to code listeners first and
 * then to the wiring.
 */
#include "level/components/bodies/physical_complex.h"

#include "level/components/spawners/prefab_spawner_component.h"
#include "level/runtime/level_player.h"
#include "platform/physics2d/joint_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(PhysicalComplex::JointData, breakForce);
VARKEL_FIELDS(PhysicalComplex::RigidbodyData);
VARKEL_COMPONENT(PhysicalComplex, _connections, jointDatas, physicalBodies, breakForceMultiplayer,
                 breakTorqueMultiplayer, massMultiplayer, breakForceTime, breakEffect);

void PhysicalComplex::Data::Start(const InitArgs&) {
    Player().GetFixedActionManager().DoRoutine([this] { CheckJoints(); });
    OnNextStep([this] { SetUp(); }, IfStopped::Run);
}

Value PhysicalComplex::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    return index == kGetSelf ? Value(this) : Value();
}

void PhysicalComplex::Data::SetUp() {
    for (auto& [id, entry] : physicalBodies) {
        auto& spawner = InputObject<PrefabSpawnerComponent::Data>(Siblings()[id]);
        entry.body = InputObject<Rigidbody2D>(spawner.HandleInput(this, PrefabSpawnerComponent::kGetRigidbody2D, {}));
        // Scales the mass the body has now, so this must run only once: with a factor of 2, a mass
        // of 3 becomes 6, and a second run would make it 12.
        entry.body->SetMass(entry.body->Mass() * massMultiplayer);
    }
    for (auto& [id, entry] : jointDatas) entry.jointData = InputObject<JointComponentData>(Siblings()[id]);
}

void PhysicalComplex::Data::CheckJoints() {
    for (int i = 0; i < jointDatas.Count(); ++i) {
        // A copy, since `Break` calls listeners, and a change they make to the map must not pull
        // the entry away.
        const JointData entry = jointDatas.EntryAt(i).second;
        // Entries have no component until `SetUp` has run, so earlier checks pass over them.
        Joint2D* joint = entry.jointData ? entry.jointData->Joint() : nullptr;
        // A broken joint is disabled and so breaks once, unless something enables it again.
        if (joint && joint->Enabled() && IsOverloaded(*joint, entry.breakForce)) Break(entry, *joint);
    }
}

bool PhysicalComplex::Data::IsOverloaded(const Joint2D& joint, float breakForce) const {
    // Squares are compared to spare a root: a `breakForce` of 10 with a factor of 2 gives way
    // above 20, tested as 400.
    const float limit = breakForceMultiplayer * breakForce;
    return SqrLength(joint.GetReactionForce(breakForceTime)) > limit * limit ||
           joint.GetReactionTorque(breakForceTime) > breakTorqueMultiplayer * breakForce;
}

void PhysicalComplex::Data::Break(const JointData& entry, Joint2D& joint) {
    // Comes before the reports, so listeners find the joint already disabled.
    joint.SetEnabled(false);
    const Vector3 point = joint.GetTransform().TransformPoint(ToVector3(joint.Anchor()));
    breakEffect.SpawnItem(point, &Player().GetTransform());
    onBreak(entry, point);
    Fire(kBroke, point);
}

}  // namespace Varkel
