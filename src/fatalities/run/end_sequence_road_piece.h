#pragma once

#include "fatalities/run/end_sequence_component.h"

namespace Varkel {
class Text3D;
}

namespace Varkel::Kolvark {

/// A stretch of the end-of-level road. The run's multiplier is that of the piece whose origin is nearest.
class EndSequenceRoadPiece : public Behaviour {
    VARKEL_TYPE(EndSequenceRoadPiece, Behaviour);

    /// Shows the multiplier; optional.
    Ref<Text3D> textMesh;
    float multiplier = 0;
    /// From the point of contact to the sparks.
    Vector3 grindEffectOffset = kUp;

    /// Throws `ArgumentNullError` for null.
    void Inject(EndSequenceComponent::Data* owner);
    EndSequenceComponent::Data* Owner() const { return _owner.Get(); }
    void SetText(std::string text);

private:
    void OnCreate() override;
    void OnCollisionStay(const Collision& collision) override;

    Ref<EndSequenceComponent::Data> _owner;
};

}  // namespace Varkel::Kolvark
