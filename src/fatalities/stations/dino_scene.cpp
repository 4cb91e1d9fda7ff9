/*
 * Keeps no state of its own: what carries over between steps lives in the modules the caller
 * passes in. SeizeHead starts the dragger in the HoldModule, and DragHead then feeds it a fresh
 * target on each call. Bite only swaps headPos, so the same drag goes on toward the mouth without
 * being started again.
 */
#include "fatalities/stations/dino_scene.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "fatalities/props/extra_models.h"
#include "fatalities/props/tree.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/scene/engine.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark::DinoScene {

void SeizeHead(Dino::HoldModule& hold, HoldableCharacter& victim) {
    RagdollCharacter& driver = *victim.ragdoll;
    driver.idleOverrideAnimation = {};
    driver.SetEnabled(false);
    Rigidbody& head = victim.bodyReferences.Head();
    // Kinematic, so that forces and joints no longer move the head and the drag alone decides
    // where it goes.
    head.SetKinematic(true);
    hold.headDragger.StartDrag(head);
}

void DragHead(const Dino::HoldModule& hold, float shake) {
    Pose target = hold.headPos->GetPose();
    // The offset is drawn anew on each call: a shake of 0.1 moves the target by at most 0.1 units,
    // and 0 gives a steady drag.
    target.position += Random().InsideUnitSphere() * shake;
    hold.headDragger.FixedUpdate(target, Time::PhysicsDelta());
}

void Rise(Dino::DinoModule& dino, const Dino::AnimationModule& animation, const Dino::TreeModule& trees,
          HoldableCharacter& victim) {
    victim.ragdoll->puppet->muscleDamper = dino.muscleDamper;
    for (const Ref<Tree>& tree : trees.trees) tree->PlayAnimation(tree->action);
    dino.dino->SetActive(true);
    dino.dino->GetTransform().SetPosition(victim.bodyReferences.Head().Position() - kUp * dino.descentHeight);
    const std::vector<AnimatorId>& attacks = animation.attacks;
    // An empty list is ruled out first, since the random index needs at least one entry.
    if (animation.animator && !attacks.empty()) {
        animation.animator->Play(attacks[Random().Range(0, static_cast<int>(attacks.size()))]);
    }
}

Ref<Transform> Bite(const Dino::DinoModule& dino, Dino::HoldModule& hold, const Dino::TreeModule& trees) {
    Ref<Transform> before = hold.headPos;
    hold.headPos = dino.dinoMouth;
    if (dino.vibration) dino.vibration->Play();
    for (const Ref<Tree>& tree : trees.trees) tree->PlayAnimation(tree->cycle);
    return before;
}

void SpawnSkeleton(const Dino::DinoModule& dino, const HoldableCharacter& victim) {
    const auto* looks = victim.GetComponent<ExtraModels>();
    if (!looks || !looks->skelly) return;
    SceneObject& bones =
        Instantiate(*looks->skelly, Placement{dino.dino->GetTransform().Parent(), dino.skeleton->GetPose()});
    const Transform& frame = bones.GetTransform();
    for (int i = 0; i < frame.ChildCount(); ++i) {
        SceneObject& bone = frame.GetChild(i).GetSceneObject();
        // Only direct children get a body and a collider, and they get them before the skeleton is
        // switched on.
        bone.AddComponent<Rigidbody>();
        bone.AddComponent<BoxCollider>();
    }
    bones.SetActive(true);
}

}  // namespace Varkel::Kolvark::DinoScene
