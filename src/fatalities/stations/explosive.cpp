/*
 * Runs the whole scene from FUpdate, one physics step at a time. While a hand still carries a
 * character, the station remembers it and, once on screen, makes the hand let go. On later steps
 * Pull drives the head toward the catch point, and Kill follows when it is near enough. _chr and
 * _droppedHere carry this from step to step, and _isExploded ends it for good.
 */
#include "fatalities/stations/explosive.h"

#include "characters/character/holdable_character.h"
#include "core/effects/a_reusable_item.h"
#include "fatalities/props/visibility.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Explosive, gasCanister, boxes, vibration, onExplodeEffect, onExplodeEffectPos, canisterCatchPosition,
              distanceToPull, distanceToKill, pullForce, explosionRadius, explosionForce, upwardsModifier,
              stunAfterApply, visibility);

bool Explosive::IsVisible() const {
    return visibility && visibility->IsVisible();
}

bool Explosive::MayPull() {
    return _chr && (_droppedHere || Detector().Lists(*_chr));
}

void Explosive::FUpdate() {
    if (_isExploded) return;
    for (HoldableCharacter& character : Detector()) {
        if (HandCharacter* carrier = character.Carrier()) {
            _chr = character;
            _droppedHere = false;
            if (IsVisible()) {
                carrier->ReleaseObject();
                _droppedHere = true;
            }
            return;
        }
        if (!IsVisible() || !MayPull()) continue;
        Pull();
        const Vector3 catchPoint = GetTransform().TransformPoint(canisterCatchPosition);
        if (Distance(_chr->bodyReferences.Head().Position(), catchPoint) < distanceToKill) return Kill();
    }
}

void Explosive::Pull() {
    const Vector3 catchPoint = GetTransform().TransformPoint(canisterCatchPosition);
    Rigidbody& head = _chr->bodyReferences.Head();
    // A kinematic body ignores its velocity, so the head must be given back to physics before the
    // speed is set.
    head.SetKinematic(false);
    if (HandCharacter* carrier = _chr->Carrier()) {
        carrier->ReleaseObject();
        _droppedHere = true;
    }
    // Normalizing drops the distance, so the head moves equally fast from near and far. With a
    // pullForce of 5 it covers about 0.1 units in a step of 0.02 seconds.
    head.SetVelocity(Normalize(catchPoint - head.Position()) * pullForce);
}

void Explosive::Kill() {
    SetCharacter(*_chr);
    Helper().SetActive(*this, true);
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin);
    _chr->Damage(1);
    if (!_chr->IsDead()) {
        _chr->SwitchMode(HoldableCharacter::Mode::Normal);
        _chr->ragdoll->ApplyStun(stunAfterApply);
    }
    Explosion();
}

void Explosive::Explosion() {
    _isExploded = true;
    const Vector3 center = GetTransform().Position();
    // Gathered before the canister and the boxes are hidden, because colliders of inactive objects
    // would not be found.
    const std::vector<Collider*> found = Physics::OverlapSphere(center, explosionRadius);
    gasCanister->GetSceneObject().SetActive(false);
    for (const Ref<SceneObject>& box : boxes) box->SetActive(false);
    for (Collider* collider : found) {
        Rigidbody* body = collider->AttachedBody();
        // Colliders without a rigidbody, such as fixed scenery, have nothing to push.
        if (!body) continue;
        if (HoldableCharacter* character = HoldableCharacter::TryGetPiece(body)) {
            character->Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/false);
        }
        body->AddExplosionForce(explosionForce, center, explosionRadius, upwardsModifier);
    }
    onExplodeEffect.SpawnItem(onExplodeEffectPos, &GetTransform());
    if (vibration) vibration->Play();
    SoundPlayer().CharacterKill().Play();
}

}  // namespace Varkel::Kolvark
