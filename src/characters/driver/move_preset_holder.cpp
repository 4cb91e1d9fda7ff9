/*
 * Writes a gait's speed, turn speed and run animation into the character's driver, which reads
 * them as it walks. OnCreate notes the driver's own values for ActivateDefault, so it must run
 * before the first Activate overwrites them.
 */
#include "characters/driver/move_preset_holder.h"

#include "characters/driver/ragdoll_character.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(MovePresetHolder, character, moveDatas);
VARKEL_FIELDS(MovePresetHolder::MoveData, walkAnim, speed, turnSpeed);

void MovePresetHolder::OnCreate() {
    _default = {character->runAnimation, character->moveModule.speed.x, character->moveModule.turnSpeed};
}

void MovePresetHolder::Activate(const MoveData& gait) {
    character->moveModule.speed = Vector2(gait.speed);
    character->moveModule.turnSpeed = gait.turnSpeed;
    character->runAnimation = gait.walkAnim;
}

}  // namespace Varkel::Kolvark
