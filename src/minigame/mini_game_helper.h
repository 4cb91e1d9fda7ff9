#pragma once

#include "control/camera/camera_controller.h"
#include "control/game_component.h"
#include "minigame/mini_game.h"
#include "minigame/mini_game_manager.h"

namespace Varkel {
class AReusableItem;
}

namespace Varkel::Kolvark {

class HandCharacter;

/// Lends the level to one mini-game: while it is active the hand stands still and the camera flies to `CameraTarget`.
/// While the scene waits for the player, it shows the scene's hint.
class MiniGameHelper : public Behaviour, public CameraController::ICameraUpdater {
    VARKEL_TYPE(MiniGameHelper, Behaviour);

    using MiniGameManager = Kolvark::MiniGameManager;

    int cameraPriority = 5;
    /// Optional.
    Ref<Transform> cameraTarget;
    /// Tells the player what to do. Optional: when not set, the effect on the child of its object named "Hint".
    Ref<AReusableItem> hint;

    /// The effect on the child of `owner` named "Hint", or null.
    static AReusableItem* HintOn(const Transform& owner);

    /// Reports that `miniGame` has been used, to analytics and to the quests. Activation includes this.
    static void SetActiveLight(const IMiniGame& miniGame);

    /// Switching on makes the character busy and stops the hand that carries it, if one still does. Switching off
    /// frees that hand and leaves the character as it is. False when the helper is in that state already, or when
    /// another one has the level.
    bool SetActive(const IMiniGame& miniGame, bool active, bool disableControls = false);
    bool IsActive() const { return _active; }

    /// The scene has read the player's input, so it waits for them: the first time while the helper is active, the
    /// hint is shown, unless the scene has played it itself by then.
    void OnInputRead();
    /// The scene is over, even if it keeps the level a while for its ending: the hint is put away, whoever showed it,
    /// and reading the input no longer brings it back. Switching the helper off ends the scene too.
    void OnSceneEnd();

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
    AReusableItem* Hint();

    Ref<GameComponent::Data> _game;
    Ref<HandCharacter> _hand;
    CameraHandler _cameraHandler;
    bool _canBecomeActiveSetup = true;
    bool _active = false;
    bool _hintLookedFor = false;
    /// Whether the scene still may show its hint on the player's input; and the hint's run when the scene began,
    /// by which it tells whether the scene has played the hint itself.
    bool _hintDue = false;
    int _hintRunAtStart = 0;
};

}  // namespace Varkel::Kolvark
