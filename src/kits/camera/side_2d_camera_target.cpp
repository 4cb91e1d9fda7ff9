#include "kits/camera/side_2d_camera.h"

// The one place where the rig meets the platformer character: a build without the character kit frames only
// transforms and points.
#if __has_include("kits/platformer/character_2d.h")
#include "kits/platformer/character_2d.h"
#define VARKEL_HAS_CHARACTER_2D 1
#endif

namespace Varkel {

#ifdef VARKEL_HAS_CHARACTER_2D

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

#else

Character2D* Side2DCamera::CameraTarget::Character() const {
    return nullptr;
}

void Side2DCamera::CameraTarget::SetCharacter(Character2D*) {
    _tr = nullptr;
    _chr = nullptr;
}

bool Side2DCamera::CameraTarget::OnGround() const {
    return false;
}

Vector3 Side2DCamera::CameraTarget::CharacterCenter() const {
    return _position;
}

#endif

}  // namespace Varkel
