#pragma once

// What lets a tool ask any behaviour for whatever animates it.

namespace Varkel {

class AAnimation;
class Animator;
class AnimatorController;

class IAnimationOwner {
public:
    virtual ~IAnimationOwner() = default;
    virtual AAnimation* GetAnimationPlayer() = 0;
};

class IAnimatorOwner {
public:
    virtual ~IAnimatorOwner() = default;
    virtual Animator* GetAnimator() = 0;
};

class IAnimatorControllerOwner {
public:
    virtual ~IAnimatorControllerOwner() = default;
    virtual AnimatorController* GetAnimatorController() = 0;
};

}  // namespace Varkel
