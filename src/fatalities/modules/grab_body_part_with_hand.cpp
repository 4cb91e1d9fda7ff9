/*
 * Plays a hand's grab as a chain of timed routines on the station's steps. `Init` must come first,
 * as it stores the station and queues the move to the rest point. `Hit` then darts the hand at the
 * target, and `YankAndReturn` pulls the part after the hand as it flies back. `_canHit` refuses
 * further hits until the flight back is over.
 */
#include "fatalities/modules/grab_body_part_with_hand.h"

#include "fatalities/modules/pull.h"
#include "fatalities/station.h"
#include "hand/hand_character.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(GrabBodyPartWithHand, hitCooldown, hitTime, grabTime, velocityFactor, bodyPartVelocityFactor,
              handLocalPos, hitEffect);

void GrabBodyPartWithHand::Init(Station& fatality, std::function<void()> onHit) {
    _fatality = fatality;
    _onHit = std::move(onHit);
    _canHit = true;
    fatality.Steps().DoAction([this] { TakePlace(); });
}

bool GrabBodyPartWithHand::Hit(Transform& target) {
    if (!std::exchange(_canHit, false)) return false;
    _targetTransform = target;
    // The target needs a `Rigidbody`, since the yank pulls on it.
    _targetRigidbody = target.GetComponent<Rigidbody>();
    _fatality->Steps().DoRoutine([this] { Dart(); }, hitTime, [this] { YankAndReturn(); });
    return true;
}

void GrabBodyPartWithHand::Disable() {
    HandCharacter& hand = _fatality->Hand();
    hand.animationModule.PieceReleased();
    hand.GetSceneObject().SetLayer(hand.idleLayer);
}

Vector3 GrabBodyPartWithHand::RestPoint() const {
    return _fatality->GetTransform().TransformPoint(handLocalPos);
}

void GrabBodyPartWithHand::TakePlace() {
    HandCharacter& hand = _fatality->Hand();
    // A world rotation despite the name, looking from the rest point to the station's origin. It
    // is worked out once, whereas `RestPoint` follows the station.
    _handLocalRot = LookRotation(_fatality->GetTransform().Position() - RestPoint());
    hand.GetTransform().SetPose({RestPoint(), _handLocalRot});
    hand.GetSceneObject().SetLayer(hand.holdLayer);
}

void GrabBodyPartWithHand::Dart() {
    HandCharacter& hand = _fatality->Hand();
    hand.animationModule.PieceHolded(Station::kLimbGrip);
    Pull(hand.Body(), _targetTransform->Position(), velocityFactor);
    hand.Body().SetRotation(_targetTransform->Rotation());
}

void GrabBodyPartWithHand::YankAndReturn() {
    const auto yank = [this] { Pull(*_targetRigidbody, _fatality->Hand().Body().Position(), bodyPartVelocityFactor); };
    // Both routines run side by side. With `hitTime` 0.2, `grabTime` 0.3 and `hitCooldown` 0.5,
    // the part is let go about 0.5 seconds after `Hit`, and the next hit is accepted at about 0.7.
    _fatality->Steps().DoRoutine([this] { FlyBack(); }, hitCooldown, [this] { _canHit = true; });
    _fatality->Steps().DoRoutine(yank, grabTime, [this] { LetGo(); });
}

void GrabBodyPartWithHand::FlyBack() {
    Rigidbody& hand = _fatality->Hand().Body();
    Pull(hand, RestPoint(), velocityFactor);
    hand.SetAngularVelocity(kZero);
    hand.SetRotation(_handLocalRot);
}

void GrabBodyPartWithHand::LetGo() {
    _fatality->Hand().animationModule.PieceReleased();
    // Called when the yank ends, not when the hand reaches the target.
    if (_onHit) _onHit();
    if (hitEffect) hitEffect->Play();
}

}  // namespace Varkel::Kolvark
