#pragma once

#include <functional>

#include "core/effects/a_reusable_item.h"

namespace Varkel::Kolvark {

class CharacterMeltingModule;
class Station;

/// Drags a melting character by the head from side to side, lower with each stroke.
class DraggingModule {
    VARKEL_RECORD(DraggingModule);

    /// In the station's space. Only the positions count.
    Pose FirstDraggingPose, SecondDraggingPose;
    /// Seconds of one stroke.
    float dragTime = 0;
    /// How much lower each stroke ends than the one before.
    float increaseHeightPerTap = 0;
    int maxTapCount = 0;
    /// Strokes begun so far.
    int tapCount = 0;
    Ref<AReusableItem> vibration;

    /// Makes one stroke, unless one is under way. `onLastStroke` is called at the end of stroke `maxTapCount`.
    void Drag(Station& fatality, CharacterMeltingModule& melting, std::function<void()> onLastStroke);
    void Reset();

private:
    Vector3 Goal(const Station& fatality) const;

    bool _isDragging = false;
    bool _firstToSecond = true;
};

}  // namespace Varkel::Kolvark
