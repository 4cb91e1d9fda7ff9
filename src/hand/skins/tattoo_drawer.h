#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class ItemSet;
class Material;
class SkinnedMeshRenderer;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HandCharacter;

/// Paints the equipped tattoo on the hand, with a decal material that it adds to the skin's renderer.
class TattooDrawer : public Behaviour {
    VARKEL_TYPE(TattooDrawer, Behaviour);

    /// Content 0 of an item is its texture.
    Ref<ItemSet> tattoos;
    Ref<Material> material;
    /// Left empty, the hand that wears this skin. Without one nothing is painted.
    Ref<HandCharacter> hand;
    Ref<SkinnedMeshRenderer> renderer;
    /// The picture's right is this bone's forward, and its up the bone's up.
    Ref<Transform> referenceBone;
    /// In the bone's space: the middle of the picture, and the box that it is fitted into.
    Vector3 boneRelativePos = kZero;
    Vector2 tattoSize{1};

private:
    void OnCreate() override;
    /// After the animator, or the picture would swim on the skin.
    void OnLateFrame() override;

    Ref<Material> _matInstance;
};

}  // namespace Varkel::Kolvark
