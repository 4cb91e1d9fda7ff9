/*
 * Creates a character in the level, equips it and walks it round a loop of points. LateStart
 * settles the template, the pose, the character and the gait in that order, then leaves
 * OnLevelStart with the start menu. The ragdoll calls PuppetUpdate, which steers to the next point
 * while `_canMove` is set.
 */
#include "characters/components/walking_character_component.h"

#include "characters/character/holdable_character.h"
#include "characters/components/enemy_skin_manager_component.h"
#include "characters/weapons/base_weapon.h"
#include "flow/menus/level_start_menu.h"
#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

namespace {

// Two values count as unset: -1, the default of the pre-level fields, and 0, which the driver
// takes for no override.
bool IsSet(AnimatorId state) {
    return state != -1 && state != 0;
}

}  // namespace

VARKEL_FIELDS(WalkingCharacterComponent::Position, position);
VARKEL_COMPONENT(WalkingCharacterComponent, rotation, characterRes, poses, preLevelAnimation, preLevelFaceAnimation,
                 movePreset, moveData, startOnAwake, extraHealth, teamOverride, characterWeaponRes,
                 characterWeaponResIndex, animationOverride);

void WalkingCharacterComponent::Data::Start(const InitArgs& args) {
    // By then the skin manager has started, wherever it stands in the level.
    OnNextStep([this, args] { LateStart(args); });
}

void WalkingCharacterComponent::Data::LateStart(const InitArgs& args) {
    const auto* skins = EnemySkinManagerComponent::GetSkinManager(Player());
    // The skin replaces `characterRes` itself, so PrefabReference answers with the skin from here
    // on.
    if (skins && skins->EquippedCharacter()) characterRes = skins->EquippedCharacter();
    // PatrolPoint reads this pose, so it has to be set before CreateCharacter asks for point 0.
    _localToWorld = args.parentTr->GetPose() * Pose{position, rotation};
    CreateCharacter(args);
    ChooseGait();

    _character->ragdoll->idleOverrideAnimation = IsSet(preLevelAnimation) ? preLevelAnimation : animationOverride;
    if (IsSet(preLevelFaceAnimation)) _character->PlayFace(preLevelFaceAnimation);
    LevelStartMenu::OpenMenu(Player(), 0, [self = Ref(this)] {
        if (self) self->OnLevelStart();
    });
}

void WalkingCharacterComponent::Data::CreateCharacter(const InitArgs& args) {
    // A patrolling character starts on point 0 and heads for point 1, where `_nextPoint` begins;
    // any other stands at the component's own position.
    _character = Instantiate(*characterRes, Patrols() ? PatrolPoint(0) : _localToWorld.position, _localToWorld.rotation,
                             args.parentTr.Get());
    _character->SetMaxHealth(_character->MaxHealth() + extraHealth);
    if (teamOverride != -1) _character->SetTeam(teamOverride);
    if (characterWeaponRes && _character->AI()) _character->AI()->SetWeapon(*characterWeaponRes);
    _character->Start(args);
    if (!Patrols()) return;
    // The driver's Start takes its heading from the rig, so a direction set before it would be
    // lost.
    _character->ragdoll->SetCharacterDirection(PatrolPoint(1) - PatrolPoint(0));
    _character->ragdoll->AddBehaviour(*this);
}

// The first choice that is set wins: with `movePreset` 2, `moveData` is ignored even if it names
// an animation. An index beyond the holder's list throws.
void WalkingCharacterComponent::Data::ChooseGait() {
    MovePresetHolder& gaits = *_character->movePresetHolder;
    if (movePreset != -1) {
        gaits.Activate(movePreset);
    } else if (moveData.walkAnim != 0) {
        gaits.Activate(moveData);
    } else {
        gaits.ActivateDefault();
    }
}

void WalkingCharacterComponent::Data::OnLevelStart() {
    // A kMove that came before the tap stays in force even with `startOnAwake` off.
    _canMove |= startOnAwake;
    _character->ragdoll->idleOverrideAnimation = animationOverride;
    _character->PlayFace(_character->faceAnimationModule.idleAnim);
}

void WalkingCharacterComponent::Data::PuppetUpdate(RagdollCharacter& driver) {
    if (!_canMove || _character->CurrentMode() != HoldableCharacter::Mode::Normal) return;
    // False means that the point is reached, and the new one is aimed at in the next step. With
    // three poses the targets run 1, 2, 0, 1. The division is sound because the behaviour is added
    // only with two or more poses.
    if (!driver.UpdateInputsForTarget(PatrolPoint(_nextPoint))) _nextPoint = (_nextPoint + 1) % poses.size();
}

Value WalkingCharacterComponent::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    switch (index) {
        case kMove: _canMove = true; break;
        case kStop:
            _canMove = false;
            // The signal may come before LateStart has made the character.
            if (!_character) break;
            // The driver would go on applying the last inputs, since PuppetUpdate no longer
            // replaces them.
            _character->ragdoll->ClearInputs();
            _character->ragdoll->idleOverrideAnimation = 0;
            break;
        case kGetCharacter: return _character;
    }
    return {};
}

Transform* WalkingCharacterComponent::Data::PrefabReference() const {
    return characterRes ? &characterRes->GetTransform() : nullptr;
}

HoldableCharacter* WalkingCharacterComponent::Data::Character() const {
    return _character.Get();
}

}  // namespace Varkel::Kolvark
