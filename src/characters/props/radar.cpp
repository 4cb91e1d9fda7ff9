/*
 * Follows one target from the moment the player's morpher announces it until the radar hits a
 * character. The dot's active state doubles as the on switch: while it is on, `FUpdate` places the
 * dot by bearing and distance, and calls `ReleaseRadar` for a target that is near and ahead. The
 * hit clears `_character`, which also ends the tracking.
 */
#include "characters/props/radar.h"

#include "characters/character/holdable_character.h"
#include "characters/components/cpi_character_morpher_component.h"
#include "hand/hand_character.h"
#include "level/runtime/level_player.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Radar, redDot, redDotMaxDist, radarRange, throwFov, radarThrowDistance, throwStrength, onHitEffect);

void Radar::Start(const BaseComponent::InitArgs& args) {
    DisableRadar();
    RoutineManager& routines = args.player->GetFixedRoutineManager();
    routines.DoAction([this, player = args.player] {
        auto* morpher = CPICharacterMorpherComponent::GetForPlayer(*player);
        if (!morpher) throw InvalidOperationError("A level with a radar needs a CPICharacterMorpher.");
        morpher->Subscribe([this](HoldableCharacter& impostor) { EnableRadarFor(impostor); });
    });
    routines.DoRoutine([this] { FUpdate(); });
}

void Radar::EnableRadarFor(HoldableCharacter& target) {
    _character = target;
    redDot->GetSceneObject().SetActive(true);
}

void Radar::DisableRadar() {
    redDot->GetSceneObject().SetActive(false);
}

Vector3 Radar::ToTarget() const {
    // Callers check `_character` first, because it is dereferenced here.
    return _character->bodyReferences.Head().Position() - GetTransform().Position();
}

void Radar::FUpdate() {
    if (!_character || !redDot->GetSceneObject().ActiveSelf()) return;
    // Height is dropped, so a target on another floor counts by its horizontal distance alone.
    const Vector3 offset = WithY(ToTarget(), 0);
    const float distance = Length(offset);
    const Vector3 bearing = Inverse(HandCharacter::FlatenRotation(GetTransform().Rotation())) * Normalize(offset);
    // With `radarRange` 20, a target 5 away puts the dot at a quarter of `redDotMaxDist`, and one
    // 20 or more away at the full reach.
    redDot->SetLocalPosition(
        ToVector3(ToXZ(bearing) * redDotMaxDist * Clamp01(distance / radarRange), redDot->LocalPosition().z));
    if (distance < radarThrowDistance && Angle(GetTransform().Forward(), offset) < throwFov) ReleaseRadar();
}

void Radar::ReleaseRadar() {
    HandCharacter* hand = GetComponent<Holdable>()->Carrier();
    if (!hand || !_character) return;
    // Collisions with the hand's own colliders are turned off before it lets go, so the radar does
    // not strike them on the way out.
    for (Collider* collider : hand->GetComponents<Collider>())
        Physics::IgnoreCollision(*GetComponent<Collider>(), *collider);
    hand->animationModule.OverrideIdleAnim(hand->animationModule.throwAnim);
    hand->ReleaseObject();

    Rigidbody& body = *GetComponent<Rigidbody>();
    // Unlike the flattened test in `FUpdate`, the throw is aimed at the head in full 3D.
    body.AddForce(Normalize(ToTarget()) * throwStrength, ForceMode::Impulse);
    body.SetUseGravity(true);
}

void Radar::OnCollisionEnter(const Collision& collision) {
    if (!_character || !collision.collider->GetComponentInParent<HoldableCharacter>()) return;
    _character->ragdoll->ApplyStun(kInfinity);
    _character = nullptr;
    GetComponent<Rigidbody>()->SetVelocity(kZero);
    onHitEffect.SpawnItem(collision.contacts.front().point);
}

}  // namespace Varkel::Kolvark
