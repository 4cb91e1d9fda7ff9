#include "fatalities/stations/power_hammer.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/particle_effect.h"
#include "fatalities/modules/pull.h"
#include "fatalities/props/extra_models.h"
#include "hand/hand_character.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(PowerHammer, headPos, hipPos, afterHandPos, hydrolicHead, hydrolicHeadRecoverDelay, hydrolicHeadTargets,
              hydrolicStandCollider, hammerPullFactor, accordionSpawnPoint, bloodEffect, tapTapEffect, vibration);

namespace {

/// How near the head must be to its mark for the press to hold it.
constexpr float kHeldWithin = 1.5f;
/// The share of the way to its mark that the head turns in a step.
constexpr float kTurnShare = 0.01f;
constexpr float kRightRotation = 0.01f;

}  // namespace

void PowerHammer::Init(const BaseComponent::InitArgs&) {
    // A finger already down when the press first looks is not a tap.
    IgnoreThePress();
    Frames().DoRoutine([this] { CheckInput(); });
    Steps().DoRoutine([this] { Hold(); });
    if (hydrolicHead) _hydrolicHeadDefaultPosition = hydrolicHead->Position();
}

void PowerHammer::FUpdate() {
    if (!accordionCharacter) SingleCharacterFatality::FUpdate();
    if (!HasCharacter() || !Helper().IsActive()) return;
    HoldableCharacter& victim = Victim();
    if (Distance(victim.bodyReferences.Head().Position(), headPos->Position()) > kHeldWithin) return;
    victim.ragdoll->ApplyStun(kFloatMax);
    victim.ragdoll->SetEnabled(false);
    victim.PlayFace(victim.faceAnimationModule.scarredAnim);
    if (hydrolicStandCollider) hydrolicStandCollider->SetEnabled(true);
}

void PowerHammer::Hold() {
    if (!HasCharacter()) return;
    Rigidbody& head = Victim().bodyReferences.Head();
    Rigidbody& hip = Victim().bodyReferences.Hip();
    if (!_isRotationCorrect) {
        head.SetRotation(Slerp(head.Rotation(), headPos->Rotation(), kTurnShare));
        // The station's own turn is what is compared, as it always was, so the head keeps turning toward its mark.
        _isRotationCorrect = Angle(GetTransform().Rotation(), headPos->Rotation()) <= kRightRotation;
    }
    Pull(head, headPos->Position(), hammerPullFactor);
    Pull(hip, hipPos->Position(), hammerPullFactor);
}

void PowerHammer::StartFatality() {
    TakeFigure(HandAway::HiddenAfterHelper);
    _isRotationCorrect = false;
    if (hydrolicStandCollider) hydrolicStandCollider->SetEnabled(false);
    if (tapTapEffect) tapTapEffect->Play();
    Victim().SetDragMode(HoldableCharacter::kCutDrag);
}

void PowerHammer::CheckInput() {
    if (Finished() || !HasHelper() || !Helper().IsActive()) return;
    if (Tapped()) Slam();
}

void PowerHammer::Slam() {
    if (_isHydrolicHeadRecovering || !hydrolicHead || hydrolicHeadTargets.empty()) return;
    _isHydrolicHeadRecovering = true;
    if (vibration) vibration->Play();
    if (bloodEffect) bloodEffect->Play();
    ++_tapsSoFar;
    hydrolicHead->MovePosition(hydrolicHeadTargets[_targetIndex]->Position());
    // Each stroke goes to the next point, and the last is kept for any further ones.
    _targetIndex = std::min(_targetIndex + 1, static_cast<int>(hydrolicHeadTargets.size()) - 1);
    Frames().DoAction(
        [this] {
            if (hydrolicHead) hydrolicHead->MovePosition(_hydrolicHeadDefaultPosition);
            _isHydrolicHeadRecovering = false;
        },
        hydrolicHeadRecoverDelay);
    PlayHitSoundEffect();
}

bool PowerHammer::FinishCondition() {
    return _tapsSoFar >= static_cast<float>(hydrolicHeadTargets.size());
}

void PowerHammer::FinishFatality() {
    HoldableCharacter& victim = Victim();
    victim.SetDragMode(HoldableCharacter::kNormalDrag);
    Detector().RemoveCharacter(victim);
    victim.GetSceneObject().SetActive(false);
    if (auto* looks = victim.GetComponent<ExtraModels>(); looks && looks->accordion) {
        accordionCharacter = Instantiate(*looks->accordion, accordionSpawnPoint.Get());
        Transform& model = accordionCharacter->GetTransform();
        model.SetLocalPosition(kZero);
        model.SetLocalRotation(kIdentity);
        model.SetLocalScale({1, 1, 1});
    }
    if (tapTapEffect) tapTapEffect->Stop();
    Finish({.remains = Remains::Gone,
            .handAt = afterHandPos.Get(),
            .then = [this] { ForgetCharacter(); },
            .killWhenTheHandComesBack = true});
}

}  // namespace Varkel::Kolvark
