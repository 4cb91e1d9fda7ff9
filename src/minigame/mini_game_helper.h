#pragma once

#include "control/camera/camera_controller.h"
#include "control/game_component.h"
#include "minigame/mini_game.h"
#include "minigame/mini_game_manager.h"

namespace Varkel::Kolvark {

class HandCharacter;

/// Lends the level to one mini-game: while it is active the hand stands still and the camera flies to `CameraTarget`.
class MiniGameHelper : public Behaviour, public CameraController::ICameraUpdater {
    VARKEL_TYPE(MiniGameHelper, Behaviour);

    using MiniGameManager = Kolvark::MiniGameManager;

    int cameraPriority = 5;
    /// Optional.
    Ref<Transform> cameraTarget;

    /// Reports that `miniGame` has been used, to analytics and to the quests. Activation includes this.
    static void SetActiveLight(const IMiniGame& miniGame);

    /// Switching on makes the character busy and stops the hand that carries it, if one still does. Switching off
    /// frees that hand and leaves the character as it is. False when the helper is in that state already, or when
    /// another one has the level.
    bool SetActive(const IMiniGame& miniGame, bool active, bool disableControls = false);
    bool IsActive() const { return _active; }

    /// Whether it needs the level to itself. Carried weapons do not.
    bool CanBecomeActiveSetup() const { return _canBecomeActiveSetup; }
    void SetCanBecomeActiveSetup(bool value) { _canBecomeActiveSetup = value; }

    /// Both are known from the first `SetActive` on.
    GameComponent::Data& Game() const { return *_game; }
    LevelPlayer& Player() const;

    /// `cameraTarget`, or else its own transform.
    Transform& CameraTarget() const { return cameraTarget ? *cameraTarget : GetTransform(); }

    int Priority() const override { return cameraPriority; }
    void Update(Pose& pose) override { _cameraHandler.UpdateCamera(*this, pose); }

private:
    class CameraHandler {
    public:
        void Start(MiniGameHelper& setup);
        void End(const MiniGameHelper& setup);
        void UpdateCamera(const MiniGameHelper& setup, Pose& pose);

    private:
        Pose _oldPose;
        Ref<CameraController> _cam;
    };

    void OnDestroy() override;
    void TakeLevel(const IMiniGame& miniGame, bool disableControls);
    void GiveLevelBack();

    Ref<GameComponent::Data> _game;
    Ref<HandCharacter> _hand;
    CameraHandler _cameraHandler;
    bool _canBecomeActiveSetup = true;
    bool _active = false;
};

}  // namespace Varkel::Kolvark
