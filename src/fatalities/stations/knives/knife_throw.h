#pragma once

#include "fatalities/stations/knives/knife_throwing.h"

namespace Varkel {
class AReusableItem;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// The figure is strapped to a spinning wheel, and each tap throws a knife beside it. A knife that strikes the figure
/// kills it; once every knife is in, the wheel spins it to death and it is sick before it dies.
class KnifeThrow : public KnifeThrowing {
    VARKEL_TYPE(KnifeThrow, KnifeThrowing);

public:
    /// Seconds of being sick before the wheel's victim dies.
    float throwUpTime = 4;
    WheelModule wheelModule;
    KnifeModule knifeModule;
    /// Where the player's hand comes back.
    Ref<Transform> afterHandPos;
    /// Optional.
    Ref<AReusableItem> throwUpEffect;

    KnifeThrow() : KnifeThrowing("KnifeThrowing") {}

    bool IsSpent() const override { return _isFinished; }
    /// The sickness after the wheel: the figure is taken off its ragdoll and played on its rig alone.
    void EnemyThrowUpDeath();

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override { wheelModule.Update(*this); }
    void StartFatality() override;
    void FinishFatality() override;

    KnifeModule& Knives() override { return knifeModule; }
    void Bind(Knife& knife) override;
    void Land(Knife& knife, Transform& target) override;

    void ThrowOffTheWheel();
    void EndOfTheSickness(bool sick);
};

}  // namespace Varkel::Kolvark
