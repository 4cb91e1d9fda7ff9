#pragma once

#include "fatalities/stations/knives/knife_throwing.h"

namespace Varkel {
class AReusableItem;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// The spinning wheel with knives that never run out: the scene ends when a knife strikes the head. The throwing hand
/// wears the player's skin.
class KnifeThrowEndless : public KnifeThrowing {
    VARKEL_TYPE(KnifeThrowEndless, KnifeThrowing);

public:
    WheelModule wheelModule;
    KnifeModule knifeModule;
    Ref<Transform> afterHandPos;
    /// At each knife that strikes home.
    Ref<AReusableItem> vibration;

    KnifeThrowEndless() : KnifeThrowing("KnifeThrowing") {}

    bool IsSpent() const override { return _isFinished; }

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override;
    void StartFatality() override;
    void FinishFatality() override;

    KnifeModule& Knives() override { return knifeModule; }
    void Bind(Knife& knife) override;
    void Land(Knife& knife, Transform& target) override;

    bool _isNUpdate = true;
};

}  // namespace Varkel::Kolvark
