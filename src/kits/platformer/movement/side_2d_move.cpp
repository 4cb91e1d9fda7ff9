/*
 * Moves the character sideways by force and picks its ground animation. UpdateModule lets Walk
 * refresh the ground contact and push towards the wanted speed, then chooses between landing, idle
 * and walk. The contact belongs to the caller and carries over between steps, which is how a
 * landing is noticed.
 */
#include "kits/platformer/movement/side_2d_move.h"

#include "kits/platformer/character_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(Side2DMove, groundForce, airForce, breakForce, walkSpeed, walkAnimMultiplayer, landingAnimation,
              walkAnimation);

bool Side2DMove::Walk(Character2D& character, GroundContact& contact, WalkMode walkMode, bool wasOnGround) {
    const float x = character.Input().MoveInput.x;
    const float vx = character.CurrentVelocity().x;
    const float now = Time::PhysicsNow();
    Vector2 normal;
    Rigidbody2D* ground = character.FindGround(normal);
    // Keeps the old contact over brief gaps in the ground: last seen at 1.00, a miss at 1.04 is
    // ignored and one at 1.06 clears it. Only a real hit renews the time, so repeated misses
    // cannot stretch the grace.
    if (!(wasOnGround && !ground && now <= _lastGroundTime + GroundToleranceTime)) {
        contact = {ground, normal};
        if (contact.OnGround()) _lastGroundTime = now;
    }
    if (walkMode == WalkMode::NoMoveOrAnimate) return false;

    float limit = groundForce;
    if (!contact.OnGround()) {
        limit = airForce;
        // Without input in the air there is no force, so the horizontal speed carries on.
        if (x == 0) return false;
    }
    character.SetDirection(x);
    if (limit <= 0) return false;

    const float target = x * walkSpeed;
    if (!Approximately(target, vx)) {
        if (target == 0 || vx * target < 0) limit += breakForce;
        // The force that would reach the target in one step, cut to the limit. With the defaults,
        // mass 1 and a step of 0.02, turning from -4 to 10 asks for 700 and gets 60.
        const float force = Clamp((target - vx) * character.Mass() / Time::PhysicsDelta(), -limit, limit);
        character.AddForce({force, 0});
    }
    return true;
}

bool Side2DMove::UpdateModule(Character2D& character, GroundContact& contact, WalkMode walkMode) {
    const CharacterInput& input = character.Input();
    const float x = input.MoveInput.x;
    const float vx = character.CurrentVelocity().x;
    const bool wasOnGround = contact.OnGround();
    // A sleeping body without input skips the probe and keeps its last contact.
    if (!character.IsRigidbodySleeping() || SqrLength(input.MoveInput) >= 1e-10f) {
        if (!Walk(character, contact, walkMode, wasOnGround)) return true;
    }
    if (walkMode != WalkMode::Normal || !contact.OnGround()) return true;
    AAnimation& animation = character.Animation();
    // wasOnGround was taken before Walk, which may overwrite the contact.
    if (!wasOnGround && landingAnimation >= 0) {
        _landingAnimState = AnimationStateSafe(animation.PlayAnimation(landingAnimation, false, 0));
    }
    if (_landingAnimState.state) {
        // A running landing animation holds back idle and walk until it ends.
        if (_landingAnimState.IsPlaying(animation)) return true;
        _landingAnimState = {};
    }
    const int id = x == 0 ? 0 : walkAnimation;
    AnimationState* current = animation.GetCurrent();
    if (!current || current->AnimationId() != id) current = animation.PlayAnimation(id, true, 0);
    // Matches the steps to the real speed: 5 of a walkSpeed of 10 plays at half of
    // walkAnimMultiplayer.
    if (x != 0 && current) current->SetSpeed(std::abs(vx * walkAnimMultiplayer / walkSpeed));
    return true;
}

}  // namespace Varkel
