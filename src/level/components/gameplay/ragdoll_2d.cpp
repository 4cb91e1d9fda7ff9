/*
 * Finds the ragdoll of a body, moves the figure as a whole and keeps its list of attached modules.
 * The lookup table is shared by all ragdolls, and enabling one of them empties it, since
 * remembered answers may then be out of date.
 */
#include "level/components/gameplay/ragdoll_2d.h"

#include "platform/physics2d/collider_2d.h"
#include "platform/physics2d/joint_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

namespace {

struct RigidbodyToRagdollCache {
    std::unordered_map<Ref<const Rigidbody2D>, Ref<Ragdoll2D>> ragdolls;
};

}  // namespace

VARKEL_FIELDS(Ragdoll2D::Bone, bone, parent, collider, body, joint);
VARKEL_FIELDS(Ragdoll2D, bones);

Ragdoll2D* Ragdoll2D::TryGetRagdoll(const Rigidbody2D& body) {
    const auto [entry, isNew] = Engine::Get<RigidbodyToRagdollCache>().ragdolls.try_emplace(body);
    // A null answer is stored too, so a body outside any ragdoll is searched for only once.
    if (isNew) entry->second = body.GetComponentInParent<Ragdoll2D>();
    return entry->second.Get();
}

Vector2 Ragdoll2D::Velocity() const {
    Vector2 sum(0);
    for (const Bone& bone : bones) sum += bone.body->Velocity();
    return bones.empty() ? sum : sum / static_cast<float>(bones.size());
}

void Ragdoll2D::SetVelocity(Vector2 velocity) {
    // Each bone gets the same change: velocities 1 and 3 have the mean 2, so setting 5 adds 3 and
    // gives 4 and 6.
    const Vector2 change = velocity - Velocity();
    for (const Bone& bone : bones) bone.body->SetVelocity(bone.body->Velocity() + change);
}

void Ragdoll2D::RemoveModule(IRagdollModule& module) {
    const auto found = std::find(_modules.begin(), _modules.end(), &module);
    if (found == _modules.end()) return;
    *found = _modules.back();
    _modules.pop_back();
    module.RemovedFromRagdoll(*this);
}

void Ragdoll2D::RemoveAllModules() {
    // The list is emptied before the first callback, so a module that looks at or changes the
    // ragdoll's modules does not disturb this loop.
    for (const Ref<IRagdollModule>& module : std::exchange(_modules, {})) {
        if (module) module->RemovedFromRagdoll(*this);
    }
}

void Ragdoll2D::OnEnable() {
    Engine::Get<RigidbodyToRagdollCache>().ragdolls.clear();
    _modules.clear();
}

}  // namespace Varkel
