/*
 * Keeps the trigger off from creation on, then flips it in a frame where the D key goes down.
 */
#include "control/debug/benches/test_holdable_danger.h"

#include "platform/input/input.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark::Test {

VARKEL_FIELDS(TestHoldableDanger, trigger);

void TestHoldableDanger::OnCreate() {
    trigger->SetEnabled(false);
}

void TestHoldableDanger::OnFrame() {
    if (Engine::Get<Input>().KeyWentDown(Key::D)) trigger->SetEnabled(!trigger->Enabled());
}

}  // namespace Varkel::Kolvark::Test
