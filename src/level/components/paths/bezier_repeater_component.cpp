/*
 * Walks a Bezier path and yields a pose for each place where a copy of a template belongs. A
 * PoseEnumerator works on its own copy of the settings and takes several samples along the path
 * for each pose. It does not call IsValid, so that check is up to whoever starts the walk.
 */
#include "level/components/paths/bezier_repeater_component.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(BezierRepeaterComponent::Step, type, value);
VARKEL_FIELDS(BezierRepeaterComponent::Repeater, prefabReferences, sampleStep, stepPerSpawn, path);
VARKEL_COMPONENT(BezierRepeaterComponent, rotation, repeater);
VARKEL_FIELDS(BezierRepeater, repeater);

void BezierRepeaterComponent::Repeater::EnsurePath() {
    if (!path) path = std::make_shared<BezierPath3D>();
}

Component* BezierRepeaterComponent::Repeater::GetRandomReference() const {
    if (prefabReferences.empty()) throw IndexOutOfRangeError("The repeater has no templates.");
    return Random().Pick(prefabReferences).Get();
}

bool BezierRepeaterComponent::Repeater::IsValid() const {
    constexpr float kSmallestStep = 1e-5f;
    // Both lower bounds on the steps keep the walk finite: with stepPerSpawn at 0, MoveNext would
    // return true for ever without moving.
    return !prefabReferences.empty() && std::ranges::all_of(prefabReferences, &Ref<Component>::Get) && path &&
           path->Points().Count() >= 2 && stepPerSpawn > 0 && sampleStep.value >= kSmallestStep;
}

BezierRepeaterComponent::PoseEnumerator::PoseEnumerator(Repeater repeater, Pose parent)
    : _parent(parent), _data(std::move(repeater)) {
    // Adds a path to the copy only; the settings passed in stay without one.
    _data.EnsurePath();
    _enumerator = _data.path->GetEnumerator(1);
}

bool BezierRepeaterComponent::PoseEnumerator::MoveNext() {
    const auto [type, amount] = _data.sampleStep;
    // Moves before it reads a pose, so the starting point yields none. If the path allows 10
    // steps, 3 steps per spawn give 3 poses and the last step places nothing.
    for (int i = 0; i < _data.stepPerSpawn; ++i) {
        const bool moved = type == StepType::SmallAccurate ? _enumerator.MoveBezierBySmallAmount(amount)
                                                           : _enumerator.MoveForwardByPercent(amount);
        if (!moved) return false;
    }
    _current = {_enumerator.CurrentPoint(), LookRotation(_enumerator.CurrentDirection(), _enumerator.CurrentNormal())};
    return true;
}

}  // namespace Varkel
