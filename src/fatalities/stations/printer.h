#pragma once

#include <vector>

#include "core/scheduling/routine_manager.h"
#include "fatalities/single_character_fatality.h"
#include "platform/animation/animator_id.h"

namespace Varkel {
class AReusableItem;
class Animator;
class Collider;
class ParticleEffect;
}  // namespace Varkel

namespace Varkel::Kolvark::Printer {

/// A photocopier: the character's head is pressed onto the glass, each tap closes the machine on it and prints a copy
/// of the face, and after the last tap the character takes a lethal hit and the lid shuts. It works once.
class Printer : public SingleCharacterFatality {
    VARKEL_TYPE(Printer, SingleCharacterFatality);

public:
    int tapCountToDieCharacter = 5;
    Ref<Animator> animator;
    AnimatorId hitAnim, closeAnim;
    Ref<ParticleEffect> hitEffect, tapTapEffect, scanFaceEffect;
    /// Where the copies come out, and the last one.
    Ref<Transform> printPaperEffectParent, printPaperLastHitEffectParent;
    Ref<AReusableItem> vibration;
    /// How near its mark the head must come before the hitting starts.
    float distanceToTake = 0.5f;
    float pullForce = 5;
    /// Pulls a dead head in as the lid shuts.
    float closePrinterPullForce = 50;
    Ref<Transform> headPos;
    /// Where the hand waits.
    Ref<Transform> handPos;
    /// Off while the game runs.
    Ref<Collider> printerCollider;
    std::vector<Ref<Collider>> colliders;
    /// Seconds of stun for a character that survives.
    float stunAfterApply = 3;

    Printer() : SingleCharacterFatality("Printer") {}

    bool IsSpent() const override { return _isFinished; }
    bool HittingStarted() const { return _hittingStarted; }
    int TapCounter() const { return _tapCounter; }
    /// Shuts the lid.
    void ClosePrinter();

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void StartFatality() override;
    void DuringFatality() override;
    bool FinishCondition() override { return _isFinished; }
    void FinishFatality() override;

    void CheckInput();
    void Hit();

    bool _hittingStarted = false;
    bool _isFinished = false;
    bool _isRotationCorrect = false;
    int _tapCounter = 0;
    RoutineManager::Routine _updateRoutine;
};

}  // namespace Varkel::Kolvark::Printer
