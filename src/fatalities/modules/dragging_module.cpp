/*
 * Runs each stroke as a timed routine on the station's steps, moving the head and melting the
 * character as it goes. `_isDragging` is held from the call to the routine's end, and calls in
 * between are dropped uncounted.
 */
#include "fatalities/modules/dragging_module.h"

#include "characters/body/character_melting_module.h"
#include "core/scheduling/routine_manager.h"
#include "fatalities/station.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(DraggingModule, FirstDraggingPose, SecondDraggingPose, dragTime, increaseHeightPerTap, maxTapCount,
              tapCount, vibration);

void DraggingModule::Drag(Station& fatality, CharacterMeltingModule& melting, std::function<void()> onLastStroke) {
    if (std::exchange(_isDragging, true)) return;
    ++tapCount;
    // Flipped before `Goal` reads it: it starts true, so the first stroke heads for
    // `FirstDraggingPose` and the second for `SecondDraggingPose`.
    _firstToSecond = !_firstToSecond;

    Rigidbody& head = fatality.Victim().bodyReferences.Head();
    const auto stroke = [this, &fatality, &melting, &head](float progress) {
        // Starts from where the head is now, not where the stroke began, so a progress of 0.5
        // covers half of the distance still left.
        head.MovePosition(Lerp(head.Position(), Goal(fatality), progress));
        melting.Melt();
    };
    // The routine keeps references to the station and the melting module, so both must outlive the
    // stroke.
    const auto end = [this, &melting, onLastStroke = std::move(onLastStroke)] {
        _isDragging = false;
        if (tapCount >= maxTapCount) onLastStroke();
        if (AReusableItem* effect = melting.SpawnedEffect()) effect->Stop();
        vibration->Stop();
    };
    fatality.Steps().DoRoutine(stroke, dragTime, end);

    head.SetKinematic(true);
    if (AReusableItem* effect = melting.SpawnedEffect()) effect->Play();
    vibration->Play();
}

void DraggingModule::Reset() {
    tapCount = 0;
    vibration->Stop();
}

Vector3 DraggingModule::Goal(const Station& fatality) const {
    const Pose& side = _firstToSecond ? SecondDraggingPose : FirstDraggingPose;
    // With `increaseHeightPerTap` 0.1, the third stroke aims 0.3 below its pose.
    return fatality.GetTransform().TransformPoint(side.position + kDown * (increaseHeightPerTap * tapCount));
}

}  // namespace Varkel::Kolvark
