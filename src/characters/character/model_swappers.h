#pragma once

#include <string>

#include "platform/input/key.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class Puppet;
}

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Chooses which of two animated rigs, with the same bone names, a character's puppet drives.
class PuppetModelSwapper : public Behaviour {
    VARKEL_TYPE(PuppetModelSwapper, Behaviour);

    Ref<Transform> first, second;
    Ref<HoldableCharacter> chr;
    Ref<Puppet> puppet;

    Transform* Current() const { return current.Get(); }
    /// Nothing when neither is shown.
    void Switch();
    void SwitchToFirst();
    void SwitchToSecond();

protected:
    virtual void SwitchTo(Transform& model) = 0;
    /// Hides the current model and hands the puppet and the character's colouring to `model`.
    /// False when it lacks a bone, whose muscle then keeps its old one.
    bool Show(Transform& model, bool ignoreCase);

    Ref<Transform> current;
};

/// For authoring: also carries the animator and the body meshes over, and says what does not match.
class CompileTimePuppetModelSwapper : public PuppetModelSwapper {
    VARKEL_TYPE(CompileTimePuppetModelSwapper, PuppetModelSwapper);

    bool Error = false;
    std::string ErrorDescription;
    /// What the names of the second model's meshes begin with.
    std::string secondPrefix;

private:
    void OnCreate() override;
    void SwitchTo(Transform& model) override;
    void MoveAnimator(const Transform& from, Transform& to);
    void MoveMeshes(const Transform& to);
    void Fail(std::string description);
};

/// For playing: swaps on a key.
class RuntimePuppetModelSwapper : public PuppetModelSwapper {
    VARKEL_TYPE(RuntimePuppetModelSwapper, PuppetModelSwapper);

    Key ActivationKey{};

private:
    void OnCreate() override;
    void OnFrame() override;
    void SwitchTo(Transform& model) override;
};

}  // namespace Varkel::Kolvark
