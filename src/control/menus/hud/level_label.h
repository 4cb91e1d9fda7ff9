#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class AGameContext;
class Label;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Names the level being played, as in "(3/12) level_03".
class LevelLabel : public Behaviour {
    VARKEL_TYPE(LevelLabel, Behaviour);

    Ref<Label> textField;

private:
    void OnCreate() override;
    void Refresh() const;

    Ref<AGameContext> _context;
};

}  // namespace Varkel::Kolvark
