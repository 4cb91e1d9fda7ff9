/*
 * Moves a capsule by sliding it through the world, then probes just below its new place for
 * ground. Velocity and grounding are stored before the hits are broadcast, so handlers see the
 * finished move.
 */
#include "platform/physics3d/character_controller.h"

#include "platform/physics3d/physics_world.h"
#include "platform/reflect/describe.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
namespace {

/// Ground this near below the capsule still carries it.
constexpr float kGroundReach = 0.05f;

}  // namespace

VARKEL_FIELDS(CharacterController, slopeLimit);

void CharacterController::Move(Vector3 motion) {
    if (!IsActiveAndEnabled() || !IsFinite(motion)) return;
    auto& world = Engine::Get<PhysicsWorld>();
    const auto slide = [&](Vector3 by) { return world.Slide(*this, WorldShape(), by, PhysicsWorld::Obstacles::All); };

    const auto [moved, hits] = slide(motion);
    GetTransform().SetPosition(GetTransform().Position() + moved);
    _velocity = Time::Delta() > 0 ? moved / Time::Delta() : kZero;
    // `WorldShape` is taken afresh here, so the probe starts from the new position; only its hits
    // count, and its movement is dropped.
    _isGrounded = std::ranges::any_of(slide(kDown * kGroundReach).hits,
                                      [this](const RaycastHit& hit) { return Angle(hit.normal, kUp) <= slopeLimit; });
    for (const RaycastHit& hit : hits) {
        const ControllerHit report{hit, this, Normalize(motion), Length(motion)};
        Behaviour::Broadcast(GetSceneObject(), &Behaviour::OnControllerColliderHit, report);
    }
}

}  // namespace Varkel
