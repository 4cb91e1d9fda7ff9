/*
 * Bends the canvas matrix by time alone, so nothing is stored between frames.
 */
#include "platform/ui/widgets/idle_motion.h"

#include "platform/assets/template_loader.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"
#include "platform/ui/draw/canvas_state.h"

namespace Varkel {
namespace {

const TemplateShorthand kIdleKey("idle", "IdleMotion");

}  // namespace

VARKEL_FIELDS(IdleMotion, period, pulse, sway, rock, spin);

// A period of 0 or less stops the swing but not the spin. At 1.2 seconds the swing peaks at 0.3,
// where a pulse of 0.1 gives 1.1 times the size.
void IdleMotion::Decorate(CanvasState& state) const {
    const float now = Time::UnscaledNow();
    const float swing = period > 0 ? std::sin(2 * kPi * now / period) : 0;
    state.toCanvas *= Trs(ToVector3(sway * swing), Euler(0, 0, rock * swing + spin * now), Vector3(1 + pulse * swing));
}

}  // namespace Varkel
