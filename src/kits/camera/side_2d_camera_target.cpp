#include "kits/camera/side_2d_camera.h"

// The one place where the rig meets the platformer character.
#include "kits/platformer/character_2d.h"

namespace Varkel {

Character2D* Side2DCamera::CameraTarget::Character() const {
    return _chr.Get();
}

void Side2DCamera::CameraTarget::SetCharacter(Character2D* character) {
    _tr = nullptr;
    _chr = character;
}

bool Side2DCamera::CameraTarget::OnGround() const {
    const Character2D* character = _chr.Get();
    return character && character->OnGroundStanding();
}

Vector3 Side2DCamera::CameraTarget::CharacterCenter() const {
    return _chr->Center();
}

}  // namespace Varkel
