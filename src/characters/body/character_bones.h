#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace Varkel::Kolvark {

class HoldableCharacter;

/// The skeleton that a cut lays bare: one child for each bone model, named after the rig's bone that it follows.
class CharacterBones : public Component {
    VARKEL_TYPE(CharacterBones, Component);

    /// On the models' renderers; the cutter leaves those whole.
    static constexpr std::string_view kBoneTag = "hc_bone";

    /// Moves the models onto the character's rig, hidden.
    void Init(HoldableCharacter& character);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void SetShown(bool shown);

    std::vector<Ref<SceneObject>> _models;
};

}  // namespace Varkel::Kolvark
