#pragma once

#include <string_view>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::Kolvark {

class HandCharacter;

/// Base of everything that the hand can grab.
class Holdable : public Behaviour {
    VARKEL_TYPE(Holdable, Behaviour);

    /// On every hold piece, and on every body of a character.
    static constexpr std::string_view kPieceTag = "hold_piece";

    /// A body by which a holdable can be grabbed.
    struct HoldPiece {
        VARKEL_RECORD(HoldPiece);

        Ref<Transform> transform;
        /// The kind of grip, which picks the hand's animation.
        int type = 0;
        /// Where the hand is, as seen from the body.
        Pose holdPose;
    };

    /// Leads from a piece's object back to its holdable.
    class HoldPieceComponent : public Component {
        VARKEL_TYPE(HoldPieceComponent, Component);

        Ref<Holdable> character;
        int pieceIndex = 0;

        const HoldPiece& Piece() const { return character->HoldPieces().at(pieceIndex); }
    };

    const std::vector<HoldPiece>& HoldPieces() const { return holdPieces; }
    /// Also marks and tags the pieces' objects.
    void SetHoldPieces(std::vector<HoldPiece> pieces);
    /// An empty piece when `body` is none of them.
    HoldPiece FindPiece(const Rigidbody& body) const;

    /// The hand that holds it, or null.
    HandCharacter* Carrier() const;
    /// Makes the hand that holds it, if any, let go.
    void ReleaseFromCarrier();

    /// An inactive holdable is not found by `TryGetPiece`.
    virtual bool IsActive() const { return true; }
    virtual bool CanBeHolded() const { return true; }
    /// The hand calls these as it grabs and lets go.
    virtual void Holded(HandCharacter& hand);
    virtual void Released();

    /// The active `T` of which `body` is a hold piece, or null. `CanBeHolded` is not asked.
    template <class T = Holdable>
    static T* TryGetPiece(const Rigidbody* body, HoldPiece* piece = nullptr) {
        const HoldPieceComponent* marker = FindActiveMarker(body);
        T* owner = marker ? marker->character.As<T>() : nullptr;
        if (piece) *piece = owner ? marker->Piece() : HoldPiece();
        return owner;
    }

    /// Replaces a rotation that is all zero or not a number by the identity.
    static void Validate(Quaternion& rotation);

protected:
    /// Marks the pieces; an override calls this first.
    void OnCreate() override;

private:
    static const HoldPieceComponent* FindActiveMarker(const Rigidbody* body);

    std::vector<HoldPiece> holdPieces;
    Ref<HandCharacter> _carrier;
};

}  // namespace Varkel::Kolvark
