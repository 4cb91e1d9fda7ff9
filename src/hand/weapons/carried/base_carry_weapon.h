#pragma once

#include <span>
#include <vector>

#include "hand/weapons/carried/body_collider.h"
#include "hand/weapons/second_hand_module.h"
#include "minigame/mini_game_behaviour.h"
#include "minigame/mini_game_helper.h"

namespace Varkel::Kolvark {

class SecondHandSkinManager;

/// A weapon that the hand carries in place of a character, and steers by flying. By itself it only makes the hand grab
/// what it touches. It is disabled except from `Init` to the end of its exit.
class BaseCarryWeapon : public MiniGameBehaviour {
    VARKEL_TYPE(BaseCarryWeapon, MiniGameBehaviour);

    using BodyCollider = Kolvark::BodyCollider;

    /// Optional. It has the camera while the weapon is carried, and its transform is the frame of the movement.
    Ref<MiniGameHelper> miniGame;
    /// Moves `weaponAnchor`. Its state is the weapon's.
    SecondHandModule weaponMovement;
    /// Kinematic; follows the hand.
    Ref<Rigidbody> body;
    Ref<Transform> weaponAnchor;
    /// Extra hands on the weapon, in the player's skin.
    std::vector<Ref<SecondHandSkinManager>> hands;
    BodyCollider bodyCollider;
    /// Keeps the hand's own body from touching characters.
    bool updateCharacterToHoldLayer = true;
    /// The hand's own model takes the place of the first extra hand, instead of leaving the picture.
    bool useHandVisualForFirstHand = false;

    /// What becomes of it once it has left the hand.
    enum class AfterExit { Disable, Destroy };

    explicit BaseCarryWeapon(std::string name = {}) : MiniGameBehaviour(std::move(name)) {}

    /// Becomes the hand's equipped weapon and starts to enter.
    virtual void Init(HandCharacter& hand);
    /// Frees the hand at once and leaves; then it is destroyed, or only disabled for a later `Init`.
    virtual void Finish(AfterExit afterExit);

    /// Contacts of a collider's copy.
    virtual void HandleCollision(BodyCollider& sender, const Collision& collision);
    virtual void HandleTriggerEnter(BodyCollider& /*sender*/, Collider& /*other*/) {}

    /// From `Init` to `Finish`.
    bool IsEquipped() const;
    bool UsingHandVisuals() const { return useHandVisualForFirstHand && !hands.empty(); }
    Transform& WeaponRoot() const;

protected:
    MiniGameHelper* HelperSetting() const override { return miniGame.Get(); }
    /// The exit is over.
    virtual void OnFinishSequenceEnd() {}
    /// Colliders besides `bodyCollider`, which the base starts, moves and cleans up with it.
    virtual std::span<BodyCollider> ExtraColliders() { return {}; }
    /// One frame of following the hand, of the movement if `updateWeaponPos`, and of ending the exit.
    void CustomUpdate(Vector2 input, bool updateWeaponPos);

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void DressHands();
    void FollowHand() const;

    AfterExit _afterExit = AfterExit::Disable;
};

}  // namespace Varkel::Kolvark
