#pragma once

#include "characters/hazards/sinkable.h"
#include "core/effects/reusable_reference.h"
#include "level/runtime/base_component.h"

namespace Varkel::Kolvark {

/// Loses its spikes into whoever touches them. Enough of them kill.
class Cactus : public Component, public IComponentExtension {
    VARKEL_TYPE(Cactus, Component);

    /// One spike: a skinned mesh with a mesh collider.
    class CactusPiece : public Sinkable {
        VARKEL_TYPE(CactusPiece, Sinkable);

        void Init(Cactus& cactus);
        void Attached(HoldableCharacter& character, Rigidbody& body, Vector3 contactPoint) override;

    private:
        Ref<Cactus> _cactus;
    };

    /// The spikes in a character, from all cacti.
    class CactusCounter : public Component {
        VARKEL_TYPE(CactusCounter, Component);

        int counter = 1;
    };

    /// The parent of the spikes, and the template of one that has stuck.
    Ref<Transform> pieceParent;
    Ref<SceneObject> cactusPieceRef;
    /// Each spike from this one on does one damage, though never the first.
    int pieceCountToKillCharacter = 0;
    /// Seconds that a survivor lies limp.
    float stunAfterApply = 2;
    int chrLayer = 0;
    ReusableReference vibrationEffectRes;

    void Start(const BaseComponent::InitArgs& args) override;

private:
    void OnAttached(HoldableCharacter& character, Rigidbody& body, const Pose& spike);
    void Hurt(HoldableCharacter& character) const;

    bool _isFirstTime = true;
};

}  // namespace Varkel::Kolvark
