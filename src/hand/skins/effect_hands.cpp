/*
 * Turns the start and end of a grip into effects on the held object. Two features pass their
 * pooled effects through `GripEffects`, which remembers what it spawned so that a release, or the
 * destruction of the skin, stops it. The swarm is a plain instance that its feature destroys
 * itself, while the hex also changes the character's face and, when the head is gripped, the hold
 * pose. Objects that are not characters get the combustion effect only.
 */
#include "hand/skins/effect_hands.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "platform/particles/particle_system.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {
namespace {

/// From the head's body, which starts at the neck.
constexpr Vector3 kCrown{0, 1, 0};

}  // namespace

VARKEL_FIELDS(GripEffectHand);
VARKEL_FIELDS(ZombieHand, onlyPlagueHoldedLimb, plagueHead, plagueLeftArm, plagueRightArm, plagueHip, plagueLeftLeg,
              plagueRightLeg, onHoldPlagueEffect);
VARKEL_FIELDS(GhostRiderHand, onlyIgniteHoldedLimb, igniteHead, igniteLeftArm, igniteRightArm, igniteHip, igniteLeftLeg,
              igniteRightLeg, onHoldCombustionEffect, onHoldFireEffect);
VARKEL_FIELDS(MummyHand, bugEffect);
VARKEL_FIELDS(EvilEyesHand, onHoldSigilEffect, sigilOffset, onHoldDazeEffect, dazeOffset, headHoldPoseOverride,
              animPriority);

AReusableItem* GripEffects::Spawn(ReusableReference& effect, Vector3 position, Transform* parent) {
    AReusableItem* item = effect.SpawnItem(position, parent);
    // A copy is kept because the same `effect` may spawn again, as it does for each chosen part in
    // `Cover`, and would then refer to its newest item.
    if (item) _spawns.push_back(effect);
    return item;
}

void GripEffects::Cover(ReusableReference& effect, Holdable& holdable, bool onlyHeldPart, const Parts& parts) {
    const auto* character = dynamic_cast<HoldableCharacter*>(&holdable);
    if (!character || !holdable.Carrier()) return;
    if (onlyHeldPart) {
        Spawn(effect, kCrown, &holdable.Carrier()->joint.ConnectedBody()->GetTransform());
        return;
    }
    const HoldableCharacter::BodyReferences& body = character->bodyReferences;
    // Must keep the order of `Parts`. With only entries 0 and 3 set, the loop spawns one copy a
    // unit up from the head's body and one at the hip's origin.
    const std::array bodies{&body.Head(), &body.Leftarm(), &body.RightArm(),
                            &body.Hip(),  &body.LeftLeg(), &body.RightLeg()};
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i]) Spawn(effect, bodies[i] == &body.Head() ? kCrown : kZero, &bodies[i]->GetTransform());
    }
}

void GripEffects::StopAll() {
    // The list is emptied before the stopping begins, so a release followed by the skin's
    // destruction does not stop a spawn twice.
    for (ReusableReference& spawn : std::exchange(_spawns, {})) spawn.Stop();
}

void ZombieHand::ObjectHolded(Holdable& holdable) {
    _effects.Cover(onHoldPlagueEffect, holdable, onlyPlagueHoldedLimb,
                   {plagueHead, plagueLeftArm, plagueRightArm, plagueHip, plagueLeftLeg, plagueRightLeg});
}

void GhostRiderHand::ObjectHolded(Holdable& holdable) {
    // A character's root stays where it was spawned, so its hip says where it is.
    const auto* character = dynamic_cast<HoldableCharacter*>(&holdable);
    // Has no parent, so it is placed where the grab happened, while the fire below hangs on the
    // body parts.
    _effects.Spawn(onHoldCombustionEffect,
                   character ? character->bodyReferences.Hip().Position() : holdable.GetTransform().Position(),
                   nullptr);
    _effects.Cover(onHoldFireEffect, holdable, onlyIgniteHoldedLimb,
                   {igniteHead, igniteLeftArm, igniteRightArm, igniteHip, igniteLeftLeg, igniteRightLeg});
}

void MummyHand::ObjectHolded(Holdable& holdable) {
    const auto* character = dynamic_cast<HoldableCharacter*>(&holdable);
    if (!character || !bugEffect) return;
    // A grab with no release in between would otherwise overwrite `currentBug` and leave the
    // earlier swarm with nobody to remove it.
    RemoveSwarm();
    Transform& head = character->bodyReferences.Head().GetTransform();
    currentBug = Instantiate(*bugEffect, head.TransformPoint(kCrown), bugEffect->GetTransform().Rotation(), &head);
    currentBug->Play();
}

void MummyHand::RemoveSwarm() {
    if (const Ref<ParticleSystem> swarm = std::exchange(currentBug, nullptr)) swarm->GetSceneObject().Destroy();
}

void EvilEyesHand::ObjectHolded(Holdable& holdable) {
    auto* character = dynamic_cast<HoldableCharacter*>(&holdable);
    if (!character || !holdable.Carrier()) return;
    Rigidbody& head = character->bodyReferences.Head();
    onHoldSigilEffect.SpawnItem(sigilOffset, &head.GetTransform());
    onHoldDazeEffect.SpawnItem(dazeOffset, &head.GetTransform());
    character->PlayFace(character->faceAnimationModule.eyeExplodeAnim, animPriority);

    HandJoint& joint = holdable.Carrier()->joint;
    // The pose is overridden only when the head itself is the gripped body; a hand on an arm keeps
    // its usual hold.
    if (joint.ConnectedBody() == &head) joint.SetHoldPose(headHoldPoseOverride);
}

void EvilEyesHand::ObjectReleased(Holdable& holdable) {
    auto* character = dynamic_cast<HoldableCharacter*>(&holdable);
    if (!character) return;
    // Gives up the priority that the grab's face was played with, before a face without an
    // explicit one is asked for.
    character->faceAnimationModule.ResetPriority(animPriority);
    const auto& face = character->faceAnimationModule;
    character->PlayFace(character->IsDead() ? face.deadAnim : face.scarredAnim);
}

}  // namespace Varkel::Kolvark
