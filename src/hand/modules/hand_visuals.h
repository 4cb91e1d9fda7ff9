#pragma once

#include "core/scheduling/routine_manager.h"
#include "platform/scene/transform.h"

namespace Varkel::Kolvark {

class HandCharacter;

/// Moves the model against the body: to where a carried weapon wants it, and back.
class HandVisualHoldModule {
    VARKEL_RECORD(HandVisualHoldModule);

    /// Units a second.
    float linearSpeed = 0;
    float angularSpeedDegreePerSecond = 0;

    void Init(HandCharacter& hand);
    /// Once a frame.
    void Update();

    /// Takes one frame's step towards a world pose; call it every frame, and `ResetTarget` when done.
    void UpdateTarget(const Pose& pose);
    void ResetTarget();
    bool UpdatingRotation() const { return _selfUpdate || _externalUpdate; }

private:
    Transform& Model() const;
    void Step() const;

    Ref<HandCharacter> _chr;
    Pose _defaultPose;
    Pose _targetPose;
    bool _selfUpdate = false;
    bool _externalUpdate = false;
};

/// Slides the model out of sight and back.
class HandHideModule {
    VARKEL_RECORD(HandHideModule);

    /// Where the model goes, from its resting position, and in how many seconds.
    Vector3 localOffset = kZero;
    float time = 0;
    Ref<Transform> animationAnchor;

    void SetVisible(HandCharacter& hand, bool visible);
    bool Visible() const { return _visible; }

private:
    std::optional<Vector3> _originalPosition;
    RoutineManager::Routine _currentAnim;
    bool _visible = true;
};

}  // namespace Varkel::Kolvark
