/*
 * Provides a component and an asset for tests to observe. Each hook of a Probe passes through
 * Note, which writes to a journal held by the current engine, so the hooks of all its probes stand
 * in one sequence until Take empties it. The fields cover many kinds of value: enums, references,
 * records, lists and callbacks.
 */
#pragma once

#include "platform/assets/asset_reference.h"
#include "platform/base/ordered_map.h"
#include "platform/math/animation_curve.h"
#include "platform/scene/callback_list.h"
#include "support/test_engine.h"

namespace Varkel {

class ProbeAsset : public Asset {
    VARKEL_TYPE(ProbeAsset, Asset);

    std::vector<int> numbers;
    OrderedMap<int, std::string> names;
    Ref<ProbeAsset> next;
    int enables = 0;

private:
    void OnEnable() override { ++enables; }
};

/// Writes each hook it gets into a shared journal as "Name.Hook", and then does whatever the test asked for.
class Probe : public Behaviour {
    VARKEL_TYPE(Probe, Behaviour);

    // The values have gaps, so a position in the list is not a value: Angry comes second but is 4.
    enum class Mood { Calm, Angry = 4, Huge = 1024 };

    struct Module {
        VARKEL_RECORD(Module);

        Ref<Transform> target;
        float speed = 1;
        int runTimeOnly = 0;
    };

    // A type of its own, by which Engine::Get tells it from any other list of strings.
    struct Journal : std::vector<std::string> {};

    /// The journal so far, which starts anew.
    static std::vector<std::string> Take() { return std::exchange(Engine::Get<Journal>(), {}); }

    void SetCount(int value) { count = value; }

    int count = 0;
    Mood mood = Mood::Calm;
    Color color;
    AnimationCurve curve;
    Ref<Probe> other;
    Ref<ProbeAsset> asset;
    AssetReference later;
    Module module;
    std::vector<std::shared_ptr<Module>> modules;
    CallbackList pressed;

    std::function<void(std::string_view hook)> onHook;

private:
    void Note(std::string_view hook) {
        // Written before onHook runs, so a hook is on record even if the callback throws or
        // destroys the probe.
        Engine::Get<Journal>().push_back(GetSceneObject().Name() + "." + std::string(hook));
        if (onHook) onHook(hook);
    }

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnFirstFrame() override { Note("First"); }
    void OnPhysicsStep() override { Note("Step"); }
    void OnFrame() override { Note("Frame"); }
    void OnLateFrame() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};

}  // namespace Varkel
