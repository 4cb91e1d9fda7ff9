/*
 * Lends the level to one mini-game at a time and takes it back. SetActive checks with the
 * MiniGameManager, then TakeLevel switches normal play off and registers with the camera, and
 * GiveLevelBack undoes that. While registered, the camera is drawn towards the helper's target by
 * UpdateCamera. The hint waits between the two: TakeLevel makes it due, the first read of the
 * input shows it, and the scene's end stops it.
 */
#include "minigame/mini_game_helper.h"

#include "characters/character/holdable_character.h"
#include "control/controls.h"
#include "core/effects/a_reusable_item.h"
#include "flow/context/a_game_context.h"
#include "hand/hand_character.h"
#include "meta/quests/quest_progress.h"
#include "platform/reflect/describe.h"
#include "visuals/camera/camera_motion.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(MiniGameHelper, cameraPriority, cameraTarget, hint);

void MiniGameHelper::SetActiveLight(const IMiniGame& miniGame) {
    const std::string& name = miniGame.Name();
    if (name.empty()) return;
    // A mini-game named "saw" sends "Fatality_saw". Without a context only this event is left out;
    // the quest report still goes.
    if (AGameContext* context = miniGame.Player().Context()) context->FireAnalyticsEvent("Fatality_" + name);
    if (miniGame.CountsForQuests()) QuestProgress::Report(miniGame.Player(), {"fat_used", 1, name});
}

bool MiniGameHelper::SetActive(const IMiniGame& miniGame, bool active, bool disableControls) {
    // Set before anything else, because Player() reads it.
    _game = GameComponent::GetForPlayer(miniGame.Player());
    if (active == _active) return false;

    MiniGameManager& manager = MiniGameManager::GetForPlayer(Player());
    // Taking the level needs the manager's place empty, and giving it back needs this helper to
    // hold it. If A holds it and B asks, B expects null, finds A, and returns false with nothing
    // taken.
    const MiniGameHelper* expectedOwner = active ? nullptr : this;
    if (_canBecomeActiveSetup && manager.ActiveSetup().Get() != expectedOwner) return false;

    if (active) {
        TakeLevel(miniGame, disableControls);
    } else {
        GiveLevelBack();
    }
    // The manager comes last, because its listeners may switch any helper, this one too.
    _active = active;
    if (_canBecomeActiveSetup) manager.SetActiveSetup(active ? this : nullptr);
    return true;
}

AReusableItem* MiniGameHelper::HintOn(const Transform& owner) {
    const Transform* child = owner.Find("Hint");
    return child ? child->GetComponent<AReusableItem>() : nullptr;
}

AReusableItem* MiniGameHelper::Hint() {
    if (!hint && !std::exchange(_hintLookedFor, true)) hint = HintOn(GetTransform());
    return hint.Get();
}

void MiniGameHelper::OnInputRead() {
    // The active check comes first, so a read while the helper is off does not use up the hint.
    if (!_active || !std::exchange(_hintDue, false)) return;
    AReusableItem* sign = Hint();
    // A run id that has changed since TakeLevel means the sign has been played meanwhile, so it is
    // not played a second time.
    if (sign && sign->RunId() == _hintRunAtStart && !sign->IsActive()) sign->Play();
}

void MiniGameHelper::OnSceneEnd() {
    _hintDue = false;
    if (AReusableItem* sign = Hint()) sign->Stop();
}

LevelPlayer& MiniGameHelper::Player() const {
    return _game->Player();
}

void MiniGameHelper::TakeLevel(const IMiniGame& miniGame, bool disableControls) {
    HoldableCharacter* character = miniGame.Character();
    // Works only while the hand still holds the figure; once released, the figure has no carrier
    // and the hand's input is left to the caller.
    if (character && character->Carrier()) {
        _hand = character->Carrier();
        _hand->SetInputHandlingDisabled(true);
    }
    _game->SetStandartGameplayEnabled(false);
    _cameraHandler.Start(*this);
    if (disableControls) _game->GetControls().SetActive(false);
    if (character && miniGame.MakesCharacterBusy()) character->SwitchMode(HoldableCharacter::Mode::Busy);
    SetActiveLight(miniGame);
    const AReusableItem* sign = Hint();
    _hintDue = sign != nullptr;
    _hintRunAtStart = sign ? sign->RunId() : 0;
}

void MiniGameHelper::GiveLevelBack() {
    OnSceneEnd();
    if (_hand) _hand->SetInputHandlingDisabled(false);
    _cameraHandler.End(*this);
    _game->SetStandartGameplayEnabled(true);
    // Switched on whatever `disableControls` was, since that choice is not remembered.
    _game->GetControls().SetActive(true);
}

void MiniGameHelper::OnDestroy() {
    // Unregisters the camera, which would otherwise be left with a helper that is gone.
    if (_active) _cameraHandler.End(*this);
}

void MiniGameHelper::CameraHandler::Start(MiniGameHelper& setup) {
    _cam = ACameraController::FindOrCreateForLevel<CameraController>(setup.Player());
    // Starting from the camera's present pose, the first update does not work from one left by an
    // earlier activation.
    _oldPose = _cam->GetTransform().GetPose();
    _cam->Register(setup);
}

void MiniGameHelper::CameraHandler::End(const MiniGameHelper& setup) {
    if (_cam) _cam->Unregister(setup);
}

void MiniGameHelper::CameraHandler::UpdateCamera(const MiniGameHelper& setup, Pose& pose) {
    // Read on each update, so the cuts that FatalityEndSequence makes by moving the target reach
    // the camera through the approach below.
    const Pose target = setup.CameraTarget().GetPose();
    const HandFollowCameraComponent::Data& settings = *Ref(setup.Game().GetCamera());
    const float dt = Time::Delta();
    pose.position = CameraMotion::CameraApproach(target.position, pose.position, Vector3(settings.moveForce),
                                                 _oldPose.position, dt);
    pose.rotation = CameraMotion::ApproachRotation(target.rotation, pose.rotation, settings.angularMoveForce,
                                                   _oldPose.rotation, dt);
    // Replaced only after both approaches have read it, as each needs the pose of the step before.
    _oldPose = pose;
}

}  // namespace Varkel::Kolvark
