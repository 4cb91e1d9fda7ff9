/*
 * Moves the camera in two layers: the active updater rewrites the root's pose, then the effects
 * are combined into the camera's local pose. Clients are kept as a plain pointer beside a weak
 * pointer to a token that the client owns, so a destroyed client shows as expired and its pointer
 * is not followed. Updaters sit in a map sorted by priority, and dead entries must be pruned
 * before its last key counts as the highest.
 */
#include "control/camera/camera_controller.h"

#include "platform/reflect/describe.h"
#include "platform/render/camera.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(CameraController);

template <class T>
bool CameraController::RemoveFirst(std::vector<Handle<T>>& handles, const T& client) {
    // Dead entries are passed over because a new client may have been created at the address of a
    // destroyed one.
    const auto found = std::ranges::find_if(
        handles, [&](const Handle<T>& handle) { return handle.client == &client && !handle.IsGone(); });
    if (found == handles.end()) return false;
    handles.erase(found);
    return true;
}

void CameraController::Register(ICameraUpdater& updater) {
    _updaters[updater.Priority()].push_back({&updater, updater._life});
}

bool CameraController::Unregister(const ICameraUpdater& updater) {
    const auto list = _updaters.find(updater.Priority());
    return list != _updaters.end() && RemoveFirst(list->second, updater);
}

CameraController::ICameraUpdater* CameraController::ActiveUpdater() {
    RecalculatePriority();
    // The pruning has just removed every empty list, so `front()` has an entry. With priorities 0
    // and 10 registered, `rbegin()` gives 10.
    return _updaters.empty() ? nullptr : _updaters.rbegin()->second.front().client;
}

void CameraController::RecalculatePriority() {
    for (auto& [priority, handles] : _updaters) std::erase_if(handles, std::mem_fn(&Handle<ICameraUpdater>::IsGone));
    std::erase_if(_updaters, [](const auto& entry) { return entry.second.empty(); });
}

void CameraController::AddEffect(ICameraEffect& effect) {
    _effects.push_back({&effect, effect._life, Time::Now()});
}

bool CameraController::RemoveEffect(const ICameraEffect& effect) {
    return RemoveFirst(_effects, effect);
}

void CameraController::OnCreate() {
    camera->GetTransform().SetLocalPose({});
}

void CameraController::OnFrame() {
    // While game time stands still, updaters and effects are not called and the camera keeps its
    // pose.
    if (Time::Delta() == 0) return;
    if (ICameraUpdater* updater = ActiveUpdater()) {
        Pose pose = GetTransform().GetPose();
        updater->Update(pose);
        GetTransform().SetPose(pose);
    }
    camera->GetTransform().SetLocalPose(CombineEffects());
}

Pose CameraController::CombineEffects() {
    Pose total;
    // The predicate also does the work: `std::erase_if` calls it once for each effect, which
    // updates the effect, adds its delta to the total and tells whether to drop it.
    std::erase_if(_effects, [&](const Handle<ICameraEffect>& effect) {
        bool finished = effect.IsGone();
        const Pose delta =
            finished ? Pose() : effect.client->UpdateLocalDelta(Time::Now() - effect.startTime, finished);
        if (!finished) total = {total.position + delta.position, total.rotation * delta.rotation};
        return finished;
    });
    return total;
}

}  // namespace Varkel::Kolvark
