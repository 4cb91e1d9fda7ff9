#pragma once

#include <optional>
#include <string>

#include "core/glue/contact_callbacks.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::Kolvark {

class HandCharacter;

/// Keeps the hand over the level. A sphere on the hand must go on touching the nearest ground, which caps its height,
/// and past the ground's edge the hand may stray only so far, turning back over the ground meanwhile: it is never left
/// pushing at an edge with the view on the sky.
class GameAreaChecker : public TriggerStayListener {
    VARKEL_RECORD(GameAreaChecker);

    /// The sphere, in the hand's space.
    Vector3 localCenter = kZero;
    float localRadius = 0;
    /// How far past an edge the hand may fly.
    float groundRadius = 0;
    std::string groundTag = "Ground";

    void Init(HandCharacter& hand);
    /// Corrects the velocity that flight has set for this step.
    void Update();
    /// The hand has been put down somewhere new: that is its safe place now, and when no ground lies a little way
    /// ahead of it, it turns around to fly back over the ground.
    void PutDown();
    /// The point of the nearest ground that is closest to the hand, once the hand has met any ground.
    std::optional<Vector3> NearestGround() const;

private:
    /// The nearest ground that the sphere has touched.
    struct LastTouchedCollider {
        Ref<Collider> collider;
        Vector3 closestPoint = kZero;
        /// Whether any was reported since the last step.
        bool colliderAdded = false;
    };

    void TriggerStay(TriggerStayCallback& sender, Collider& other) override;

    float WorldScale() const;
    Vector3 CenterPosition() const;
    void WaitForGround(Rigidbody& body);

    Ref<HandCharacter> _chr;
    LastTouchedCollider _lastTouchedCollider;
    Vector3 _lastSafePosition = kZero;
    bool _touched = false;
};

}  // namespace Varkel::Kolvark
