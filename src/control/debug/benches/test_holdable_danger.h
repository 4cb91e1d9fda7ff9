#pragma once

#include "characters/ai/holdable_influencer.h"

namespace Varkel::Kolvark::Test {

/// A danger zone that starts off and is switched with the D key, for watching enemies flee.
class TestHoldableDanger : public Behaviour {
    VARKEL_TYPE(TestHoldableDanger, Behaviour);

    Ref<HoldableInfluencer> trigger;

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Varkel::Kolvark::Test
