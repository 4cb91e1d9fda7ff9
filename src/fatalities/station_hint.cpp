#include "fatalities/station_hint.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(StationHint, sign);

void StationHint::OnPlay() {
    ParticleEffect::OnPlay();
    sign->SetActive(true);
}

void StationHint::Stop() {
    ParticleEffect::Stop();
    sign->SetActive(false);
}

void StationHint::StopImmediately() {
    ParticleEffect::StopImmediately();
    sign->SetActive(false);
}

}  // namespace Varkel::Kolvark
