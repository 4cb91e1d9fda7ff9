#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

class HoldableCharacter;
class KnifeThrow;
class KnifeThrowEndless;
class KnifeThrowWatermelon;

/// A knife of a knife-throwing station. While it flies it ends the scene on the figure it touches, as its station
/// decides, and bursts the melons in its way.
class Knife : public Behaviour {
    VARKEL_TYPE(Knife, Behaviour);

public:
    /// The station it belongs to; the other two stay empty.
    Ref<KnifeThrow> knifeThrow;
    Ref<KnifeThrowEndless> knifeThrowEndless;
    Ref<KnifeThrowWatermelon> knifeThrowWatermelon;
    /// It has left the hand.
    bool isThrowed = false;
    /// It has struck home and stays there.
    bool isOnWheel = false;

    void Init(KnifeThrow& station);
    void Init(KnifeThrowEndless& station);
    void Init(KnifeThrowWatermelon& station);

private:
    void OnTriggerEnter(Collider& other) override;
    bool HitsFigures() const { return isThrowed && !isOnWheel; }
    void HitFigure(HoldableCharacter& character, const Collider& other) const;
};

}  // namespace Varkel::Kolvark
