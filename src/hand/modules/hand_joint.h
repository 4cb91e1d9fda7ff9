#pragma once

#include "characters/holdable.h"

namespace Varkel::Kolvark {

/// What the hand holds, and how the two follow each other.
class HandJoint {
    VARKEL_RECORD(HandJoint);

    enum class Mode {
        Default,                      ///< The held body is kinematic and is pulled to the hand.
        Spring,                       ///< The held body hangs on a spring, and the hand follows it.
        FollowHoldedObject,           ///< The held body is left alone, and the hand follows it.
        FollowHoldedObjectByVisuals,  ///< Moves like `Default`.
    };

    class SpringModule {
        VARKEL_RECORD(SpringModule);

        float springConstant = 0;
        /// The share of its velocity that the body loses in each step.
        float damp = 0;

        /// Does nothing while already enabled.
        void Enable(Rigidbody& body, Vector3 attachPoint);
        void Disable() { _connected = nullptr; }
        void Update() const;

    private:
        Vector3 _attachPoint = kZero;
        Ref<Rigidbody> _connected;
    };

    /// Where the grip is, in the hand's frame.
    Vector3 anchor = kZero;
    /// How fast a held body may close in on the grip, as a multiple of the hand's speed.
    float maxMoveSpeedMultiplayer = 0;
    SpringModule springModule;

    /// Null when the hand is empty.
    Holdable* Holded() const { return _chr.Get(); }
    Rigidbody* ConnectedBody() const;
    const Holdable::HoldPiece& CurrentPiece() const { return _piece; }
    void SetCurrentPiece(const Holdable::HoldPiece& piece) { _piece = piece; }
    /// Changes only where the hand is on the held body.
    void SetHoldPose(const Pose& pose) { _piece.holdPose = pose; }
    /// True also when what it held has been destroyed in its grip.
    bool IsClosed() const { return !_chr.IsEmpty(); }

    /// Does nothing when the holdable already has a carrier. The hand's `HoldPiece` is the way to grab.
    void Hold(HandCharacter& hand, Holdable& holdable, Rigidbody& body, const Holdable::HoldPiece& piece, Mode mode);
    void Stop();
    void SetMode(const HandCharacter& hand, Mode mode);
    void Update(const HandCharacter& hand);

private:
    void ApplyMode(const HandCharacter& hand);
    void PullToHand(const HandCharacter& hand) const;

    Holdable::HoldPiece _piece;
    Ref<Rigidbody> _rb;
    Ref<Holdable> _chr;
    Mode _mode = Mode::Default;
};

}  // namespace Varkel::Kolvark
