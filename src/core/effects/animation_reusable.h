#pragma once

#include "core/effects/a_reusable_item.h"
#include "core/scheduling/action_manager.h"

namespace Varkel {

class AnimationClip;
class ClipPlayer;

/// An effect of three clips: one to start, one to loop until it is stopped, and one to end.
class AnimationReusable : public AReusableItem {
    VARKEL_TYPE(AnimationReusable, AReusableItem);

    /// The one on its own object unless set.
    Ref<ClipPlayer> animation;
    /// Any of them may be missing.
    Ref<AnimationClip> startClip, loopClip, endClip;
    /// Seconds of cross-fade at every change of clip.
    float fadeTime = 0;

    /// When set, the clips run on this manager's clock. It must outlive the effect's use.
    ActionManager* GetActionManager() const { return _actionManager; }
    void SetActionManager(ActionManager* manager) { _actionManager = manager; }

    /// The handle is a finished one unless a manager drives the clip.
    ActionManager::Action PlayAnimation(AnimationClip& clip);
    void StopAnimation();
    void AddLoopToQueue();

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override;

    void OnAfterDeserialize();

protected:
    void OnPlay() override;

private:
    ActionManager* _actionManager = nullptr;
    ActionManager::Action _current;
};

}  // namespace Varkel
