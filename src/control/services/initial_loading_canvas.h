#pragma once

#include "flow/context/a_game_context.h"

namespace Varkel {
class Image;
}

namespace Varkel::Kolvark {

/// The screen that covers the boot.
class InitialLoadingCanvas : public Behaviour, public AGameContext::ILoadingHandler {
    VARKEL_TYPE(InitialLoadingCanvas, Behaviour);

    /// Optional.
    Ref<Image> progressImage;
    /// Two layouts: the first while the remote number is 0, else the second.
    Ref<SceneObject> v1;
    Ref<SceneObject> v2;
    std::string remote_loading_type = "loading_type";

    void HandleLoading(AsyncOperationGroup& group) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Hide() const { GetSceneObject().SetActive(false); }

    std::shared_ptr<AsyncOperationGroup> _group;
};

}  // namespace Varkel::Kolvark
