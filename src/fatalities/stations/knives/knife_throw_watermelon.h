#pragma once

#include <vector>

#include "fatalities/stations/knives/knife_throwing.h"

namespace Varkel {
class AReusableItem;
class Collider;
}  // namespace Varkel

namespace Varkel::Kolvark {

class Watermelon;

/// The figure is tied to a stick with melons on it. The knives burst the melons one by one, and then go for the head.
class KnifeThrowWatermelon : public KnifeThrowing {
    VARKEL_TYPE(KnifeThrowWatermelon, KnifeThrowing);

public:
    /// The stick and the rope.
    struct StickModule {
        VARKEL_RECORD(StickModule);

        Ref<SceneObject> rope;
        Ref<Collider> stickCollider;
        float pullForce = 0;
        Ref<Transform> headPos, leftArmPos, rightArmPos, leftLegPos, rightLegPos;
    };

    /// A knife aims at the first melon that is whole, and then at the head.
    struct WatermelonKnifeModule : KnifeModule {
        VARKEL_RECORD(WatermelonKnifeModule, KnifeModule);

        /// One for each melon, in the melons' order.
        std::vector<Ref<Transform>> knifeTargetList;
        Ref<Transform> headTarget;
    };

    struct WatermelonModule {
        VARKEL_RECORD(WatermelonModule);

        Ref<Watermelon> watermelon;
        /// One melon grows on each.
        std::vector<Ref<Transform>> watermelonTargets;

        const std::vector<Ref<Watermelon>>& WatermelonList() const { return watermelonList; }

        std::vector<Ref<Watermelon>> watermelonList;
    };

    /// Optional: where a knife strikes the figure.
    Ref<AReusableItem> hitEffect;
    StickModule stickModule;
    WatermelonKnifeModule knifeModule;
    WatermelonModule watermelonModule;

    KnifeThrowWatermelon() : KnifeThrowing("KnifeThrowing") {}

    bool IsSpent() const override { return _isFinished; }
    void EnemyKnifeDeath() override;

    void OnAfterDeserialize() const;

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override;
    void StartFatality() override;
    void FinishFatality() override;

    KnifeModule& Knives() override { return knifeModule; }
    void Bind(Knife& knife) override;
    Transform& Aim() override;
    void Land(Knife& knife, Transform& target) override;
};

}  // namespace Varkel::Kolvark
