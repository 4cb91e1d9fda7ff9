/*
 * Bursts a melon into two halves thrown up and apart in mirror image; the hit flag is separate and
 * the burst does not set it.
 */
#include "fatalities/stations/knives/watermelon.h"

#include "core/effects/a_reusable_item.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Watermelon, explosionForce, explosionAngle, leftMelon, rightMelon, explosionEffect);

void Watermelon::OnCreate() {
    _rb = GetComponent<Rigidbody>();
}

void Watermelon::WaterMelonExplosion() {
    if (_rb) _rb->SetKinematic(false);
    // Kinematic bodies ignore forces, so this must precede the impulses. With explosionForce 3,
    // each half gets 1.5 upward and 3 outward.
    leftMelon->SetKinematic(false);
    rightMelon->SetKinematic(false);
    const Vector3 lift = kUp * 0.5f * explosionForce;
    leftMelon->AddForce(lift + kLeft * explosionForce, ForceMode::Impulse);
    rightMelon->AddForce(lift + kRight * explosionForce, ForceMode::Impulse);
    leftMelon->GetTransform().SetEulerAngles({0, 0, explosionAngle});
    rightMelon->GetTransform().SetEulerAngles({0, 0, -explosionAngle});
    if (explosionEffect) explosionEffect->Play();
}

}  // namespace Varkel::Kolvark
