/*
 * Starts loading the next scene on the first frame but holds back its activation while the intro
 * plays. The end of the video releases it through `NextScene`; a failure does so at once, or after
 * the fallback picture has had its time.
 */
#include "flow/context/intro_scene_manager.h"

#include "platform/animation/video_player.h"
#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"

namespace Varkel {

VARKEL_FIELDS(IntroSceneManager, introVideoPlayer, fallbackImage, fallbackImageDisplaySecond);

void IntroSceneManager::OnFirstFrame() {
    introVideoPlayer->Ended.Add(this, &IntroSceneManager::NextScene);
    introVideoPlayer->Failed.Add(this, &IntroSceneManager::OnVideoError);
    _loadSceneOp = Scene::LoadAsync(Scene::ActiveIndex() + 1);
    _loadSceneOp->allowActivation = false;
}

void IntroSceneManager::NextScene() {
    _loadSceneOp->allowActivation = true;
}

void IntroSceneManager::OnVideoError(const std::string& message) {
    Log::Warning("[VideoPlayer] Play Movie Error: {}", message);
    fallbackImage ? Fallback() : NextScene();
}

void IntroSceneManager::Fallback() {
    SceneObject& picture = SceneObject::Create("Fallback Image");
    picture.AddComponent<SpriteRenderer>().sprite = fallbackImage;
    Transform& transform = picture.GetTransform();
    transform.SetParent(&GetTransform());
    // Centres the picture on this object in x and y, and keeps the depth it has after the
    // parenting.
    transform.SetLocalPosition({0, 0, transform.LocalPosition().z});
    After(fallbackImageDisplaySecond, [this] { NextScene(); });
}

}  // namespace Varkel
