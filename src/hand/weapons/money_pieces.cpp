/*
 * Gives money guns two helpers: one sticks a note into a random part of a character and tilts that
 * part, the other finds the characters near a given one.
 */
#include "hand/weapons/money_pieces.h"

#include <algorithm>

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics.h"
#include "platform/scene/engine.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

namespace MoneyGun {

void StickMoneyInto(const HoldableCharacter& character, const SceneObject& piece, Vector3 tilt) {
    const std::vector<Holdable::HoldPiece>& pieces = character.HoldPieces();
    if (pieces.empty()) return;
    Transform* part = pieces[Random().Range(0, static_cast<int>(pieces.size()))].transform.Get();
    if (!part) return;

    SceneObject& money = Instantiate(piece, part->Position(), kIdentity, part);
    // The copy is a child of the part, so it is aimed before the tilt and then turns along with
    // it.
    money.GetTransform().SetForward(part->Right());

    SceneObject& pivot = SceneObject::Create("Tilt", part);
    // A `tilt` of (10, 20, 0) gives -10 to 10 degrees about x and -20 to 20 about y; its z is not
    // read.
    pivot.GetTransform().SetLocalRotation(Euler(Random().Range(-tilt.x, tilt.x), Random().Range(-tilt.y, tilt.y), 0));
    const Transform& turned = pivot.GetTransform();
    // The turned pivot's world axes become the part's local rotation, as the gun always did.
    part->SetLocalRotation(LookRotation(turned.Forward(), turned.Up()));
    pivot.DestroyImmediate();
}

std::vector<HoldableCharacter*> CharactersAround(const HoldableCharacter& origin, float radius, LayerMask mask) {
    std::vector<HoldableCharacter*> found;
    const Ray ray{origin.ragdoll->CharacterPosition(), kForward};
    // A cast of length 0 tests the sphere where it stands, so the ray's direction has no effect.
    // Another character hit on three colliders is listed three times.
    for (const RaycastHit& hit : Physics::SphereCastAll(ray, radius, 0, mask, QueryTriggers::Include)) {
        const Transform* parent = hit.collider->GetTransform().Parent();
        const Transform* owner = parent ? parent->Parent() : nullptr;
        if (auto* character = owner ? owner->GetComponent<HoldableCharacter>() : nullptr) found.push_back(character);
    }
    if (const auto self = std::ranges::find(found, &origin); self != found.end()) found.erase(self);
    return found;
}

}  // namespace MoneyGun
}  // namespace Varkel::Kolvark
