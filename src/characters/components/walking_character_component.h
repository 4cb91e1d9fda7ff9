#pragma once

#include "characters/driver/move_preset_holder.h"
#include "characters/driver/ragdoll_character.h"
#include "core/animation/animation_owners.h"
#include "level/runtime/component_definition.h"

namespace Varkel::Kolvark {

class BaseWeapon;
class HoldableCharacter;

/// Places an enemy, holds it still until the player taps to play, and then lets it patrol.
class WalkingCharacterComponent : public ComponentKind<WalkingCharacterComponent>, public IAnimatorControllerOwner {
    VARKEL_TYPE(WalkingCharacterComponent, ComponentDefinition);

    enum Input { kMove, kStop, kGetCharacter };

    struct Position {
        VARKEL_RECORD(Position);

        Vector3 position = kZero;
    };

    AnimatorController* GetAnimatorController() override { return nullptr; }

    class Data : public BaseComponent, public IRotationOwner, public RagdollCharacter::IBehaviour {
        VARKEL_TYPE(Data, BaseComponent);

        Quaternion rotation = kIdentity;
        /// The template, unless the level has a skin manager that has another.
        Ref<HoldableCharacter> characterRes;
        /// The patrol loop, in the component's space. It takes two points to patrol.
        std::vector<Position> poses;
        /// What it does until the player taps to play; -1 or 0 for nothing special.
        AnimatorId preLevelAnimation = -1;
        AnimatorId preLevelFaceAnimation = -1;
        /// One of the character's gaits; with -1, `moveData` if that names an animation.
        int movePreset = -1;
        MovePresetHolder::MoveData moveData;
        /// Otherwise it waits for `kMove`.
        bool startOnAwake = true;
        float extraHealth = 0;
        int teamOverride = -1;
        Ref<BaseWeapon> characterWeaponRes;
        int characterWeaponResIndex = 0;
        /// What it does while it stands.
        AnimatorId animationOverride;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        Transform* PrefabReference() const override;
        Quaternion Rotation() const override { return rotation; }
        void SetRotation(Quaternion value) override { rotation = value; }

        /// Null until the first physics step.
        HoldableCharacter* Character() const;

        void PuppetUpdate(RagdollCharacter& driver) override;
        int Priority() const override { return 5; }

    private:
        void LateStart(const InitArgs& args);
        void CreateCharacter(const InitArgs& args);
        void ChooseGait();
        void OnLevelStart();
        bool Patrols() const { return poses.size() > 1; }
        Vector3 PatrolPoint(std::size_t index) const { return _localToWorld.TransformPoint(poses[index].position); }

        Ref<HoldableCharacter> _character;
        Pose _localToWorld;
        std::size_t _nextPoint = 1;
        bool _canMove = false;
    };
};

}  // namespace Varkel::Kolvark
