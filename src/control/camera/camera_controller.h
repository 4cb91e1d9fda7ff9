#pragma once

#include <map>

#include "kits/camera/a_camera_controller.h"

namespace Varkel::Kolvark {

/// The camera rig. The first updater of the highest priority moves its root, and effects such as shakes add to that by
/// moving the camera, which is a child of the root. It outlives levels.
class CameraController : public ACameraController {
    VARKEL_TYPE(CameraController, ACameraController);

    /// The rig does not own its updaters and effects. Whichever is gone leaves the rig by itself.
    class Client {
    public:
        Client() = default;
        Client(const Client&) {}
        Client& operator=(const Client&) { return *this; }

    protected:
        ~Client() = default;

    private:
        friend CameraController;

        std::shared_ptr<void> _life = std::make_shared<char>();
    };

    class ICameraUpdater : public Client {
    public:
        /// Zero or more, and constant while registered.
        virtual int Priority() const = 0;
        /// Gets the root's world pose and writes the one it takes this frame.
        virtual void Update(Pose& pose) = 0;
        /// What the view chases and must keep in sight, such as the hand that it flies behind; null for a view that
        /// is framed by hand.
        virtual const Transform* Chased() const { return nullptr; }

    protected:
        ~ICameraUpdater() = default;
    };

    class ICameraEffect : public Client {
    public:
        /// The camera's local offset and rotation `time` seconds after the effect was added; ignored once `finished`.
        virtual Pose UpdateLocalDelta(float time, bool& finished) = 0;

    protected:
        ~ICameraEffect() = default;
    };

    /// Registering twice lists it twice.
    void Register(ICameraUpdater& updater);
    /// Removes its first entry; false when it has none.
    bool Unregister(const ICameraUpdater& updater);
    /// The one that moves the camera now, or null.
    ICameraUpdater* ActiveUpdater();
    /// Drops the updaters that are gone, and the priorities left empty.
    void RecalculatePriority();

    void AddEffect(ICameraEffect& effect);
    bool RemoveEffect(const ICameraEffect& effect);

private:
    template <class T>
    struct Handle {
        T* client;
        std::weak_ptr<void> life;
        float startTime = 0;

        bool IsGone() const { return life.expired(); }
    };

    template <class T>
    static bool RemoveFirst(std::vector<Handle<T>>& handles, const T& client);

    void OnCreate() override;
    void OnFrame() override;
    /// After the level's schedulers, so that it follows where things are in this frame.
    int ExecutionOrder() const override { return 100; }
    Pose CombineEffects();

    std::map<int, std::vector<Handle<ICameraUpdater>>> _updaters;
    std::vector<Handle<ICameraEffect>> _effects;
};

}  // namespace Varkel::Kolvark
