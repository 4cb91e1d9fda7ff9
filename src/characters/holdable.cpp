/*
 * Links physics bodies to the holdable they belong to. `SetHoldPieces` tags each piece's object
 * and puts a marker on it, and `FindActiveMarker` follows that marker back. The carrier is set in
 * `Holded` and cleared in `Released`; `ReleaseFromCarrier` only asks the hand to let go.
 */
#include "characters/holdable.h"

#include "hand/hand_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Holdable, holdPieces);
VARKEL_FIELDS(Holdable::HoldPiece, transform, type, holdPose);
VARKEL_FIELDS(Holdable::HoldPieceComponent, character, pieceIndex);

void Holdable::OnCreate() {
    // Passing by value copies the list, so the move inside `SetHoldPieces` works on the copy and
    // not on its own source.
    SetHoldPieces(holdPieces);
}

void Holdable::SetHoldPieces(std::vector<HoldPiece> pieces) {
    holdPieces = std::move(pieces);
    for (int index = 0; const HoldPiece& piece : holdPieces) {
        SceneObject& object = piece.transform->GetSceneObject();
        object.SetTag(std::string(kPieceTag));
        auto& marker = object.GetOrAddComponent<HoldPieceComponent>();
        marker.character = this;
        marker.pieceIndex = index++;
    }
}

Holdable::HoldPiece Holdable::FindPiece(const Rigidbody& body) const {
    for (const HoldPiece& piece : holdPieces) {
        if (piece.transform == &body.GetTransform()) return piece;
    }
    return {};
}

HandCharacter* Holdable::Carrier() const {
    return _carrier.Get();
}

void Holdable::ReleaseFromCarrier() {
    if (_carrier) _carrier->ReleaseObject();
}

void Holdable::Holded(HandCharacter& hand) {
    _carrier = hand;
}

void Holdable::Released() {
    _carrier = nullptr;
}

const Holdable::HoldPieceComponent* Holdable::FindActiveMarker(const Rigidbody* body) {
    if (!body || !body->GetSceneObject().HasTag(kPieceTag)) return nullptr;
    // The tag alone does not prove that there is a marker, so a tagged body without one yields
    // null.
    const auto* marker = body->GetComponent<HoldPieceComponent>();
    return marker && marker->character && marker->character->IsActive() ? marker : nullptr;
}

void Holdable::Validate(Quaternion& rotation) {
    // The negated form also catches NaN, for which `>=` is false.
    if (!(Dot(rotation, rotation) >= 1e-4f)) rotation = kIdentity;
}

}  // namespace Varkel::Kolvark
