#pragma once

#include <functional>

#include "core/effects/a_reusable_item.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::Kolvark {

class Station;

/// For each `Hit`, the hand darts to a body part, yanks it and flies back.
class GrabBodyPartWithHand {
    VARKEL_RECORD(GrabBodyPartWithHand);

    /// Seconds of the flight back, of the dart, and of the yank, which starts with the flight back.
    float hitCooldown = 0;
    float hitTime = 0;
    float grabTime = 0.25f;
    /// The gains of the pull on the hand, and on the body part.
    float velocityFactor = 15;
    float bodyPartVelocityFactor = 40;
    /// Where the hand waits, in the station's space.
    Vector3 handLocalPos = kZero;
    Ref<AReusableItem> hitEffect;

    /// The hand takes its place in the next physics step. `onHit` is called at the end of each yank.
    void Init(Station& fatality, std::function<void()> onHit);
    /// `target` is the object of a body. False until the hand is back from the last one.
    bool Hit(Transform& target);
    void Disable();

private:
    Vector3 RestPoint() const;
    void TakePlace();
    void Dart();
    void YankAndReturn();
    void FlyBack();
    void LetGo();

    Ref<Station> _fatality;
    std::function<void()> _onHit;
    Ref<Transform> _targetTransform;
    Ref<Rigidbody> _targetRigidbody;
    Quaternion _handLocalRot = kIdentity;
    bool _canHit = false;
};

}  // namespace Varkel::Kolvark
