/*
 * Boots the game and owns access to its progress. Creation loads the menu manager and the
 * extensions as one group; when the group completes, the menu manager is started and callers
 * waiting for it are served. Saving goes through SaveProgress, which writes at once or, while a
 * save batch is open, leaves one write to the last batch that closes.
 */
#include "flow/context/a_game_context.h"

#include "core/loading/async_operation_group.h"
#include "flow/context/audio_mixer_control.h"
#include "flow/levels/a_level_set.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "level/serialization/game_progress_data.h"
#include "platform/base/log.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

constexpr float kDefaultClaimSeconds = 0.3f;

}  // namespace

VARKEL_FIELDS(AGameContext, targetFps, bypassLevelUnlocking, garbageCollectionMode, instantiateOnAwake, levelData,
              saveFile, menuManagerRes, audioControl, initialLoadingHandler);

void AGameContext::OnCreate() {
    EnsureGameProgress();
    Engine::Current().targetFrameRate = targetFps;
    _testMode = true;

    _bootGroup = AsyncOperationGroup::New();
    _menuManagerLoad = menuManagerRes.InstantiateAsync();
    _bootGroup->Add(_menuManagerLoad);
    for (const AssetReference& reference : instantiateOnAwake) {
        const AssetLoad operation = reference.InstantiateAsync();
        // Ahead of the group's own listener, so that even the last extension is initialised before the hand-over.
        operation.OnCompleted([self = Ref(this)](const AssetLoad& done) {
            // The load may finish after this context is gone, so the reference is checked first.
            if (self) self->ExtensionLoaded(done);
        });
        _bootGroup->Add(operation);
    }
    if (initialLoadingHandler) initialLoadingHandler->HandleLoading(*_bootGroup);
    _bootGroup->OnCompleted.Add(this, [this](AsyncOperationGroup&) { OnMenuLoaded(); });
    // Started last, once all loads are in the group and the completion listener is attached.
    _bootGroup->Start();
}

void AGameContext::OnFirstFrame() {
    if (audioControl) audioControl->Initialize(*this);
}

void AGameContext::ExtensionLoaded(const AssetLoad& operation) {
    // Assets without the extension interface are just instantiated.
    if (auto* extension = operation.Result<IGameContextExtension>()) Guard([&] { extension->Init(*this); });
}

void AGameContext::OnMenuLoaded() {
    _menuManager = _menuManagerLoad.Result<MenuManager>();
    // On this path the waiting listeners are not called and stay queued.
    if (!_menuManager)
        return Log::Error("The game cannot start: \"{}\" gave no flow controller.", menuManagerRes.Key());
    menuManagerRes.ReleaseAsset();
    _menuManager->StartGame(*this, _testMode);
    // Listeners run after StartGame, so they meet a started manager. Emptying the member first
    // means each is called once.
    std::exchange(_menuListener, {})(*_menuManager);
}

ALevelSet& AGameContext::GetLevelData() const {
    return _modifiedLevelSet ? *_modifiedLevelSet : *levelData;
}

void AGameContext::SetModifiedLevelSet(ALevelSet* levelSet) {
    _modifiedLevelSet = levelSet;
}

MenuManager* AGameContext::GetMenuManager() const {
    return _menuManager.Get();
}

void AGameContext::SetMenuManager(MenuManager* menuManager) {
    _menuManager = menuManager;
}

void AGameContext::GetMenuManagerSafe(std::function<void(MenuManager&)> menuListener) {
    // Runs the listener right away if the manager exists, otherwise queues it for OnMenuLoaded.
    // Callers must be ready for both.
    if (_menuManager) return menuListener(*_menuManager);
    _menuListener.Add([this, menuListener](MenuManager& flow) { Guard([&] { menuListener(flow); }); });
}

std::optional<int> AGameContext::LastOpenedLevelNumber() const {
    int index;
    if (!_menuManager || !_menuManager->TryGetLastOpenedLinearIndex(index)) return std::nullopt;
    // Players count from 1: linear index 0 is level 1.
    return index + 1;
}

void AGameContext::SetGameProgress(std::shared_ptr<GameProgressData> file) {
    if (file)
        file->SetFailureHandler([](const std::string& reason) { Log::Error("Cannot save the progress: {}", reason); });
    _gameProgress = std::move(file);
}

void AGameContext::OnApplicationPause(bool paused) {
    if (paused && _gameProgress) _gameProgress->Flush();
}

AGameProgress& AGameContext::GameProgressValue() const {
    if (!_gameProgress) throw NullReferenceError("The game context has no progress file yet.");
    // A reference cast, so a progress value of another type throws instead of giving null.
    return dynamic_cast<AGameProgress&>(_gameProgress->ValueUnsafe());
}

AGameContext::SaveBatch::~SaveBatch() {
    // With two nested batches and several saves inside them, the inner one only lowers the counter
    // and the outer one makes the single write.
    if (--_context._openSaveBatches == 0 && _context._saveIsDue) _context.SaveProgress();
}

bool AGameContext::SaveProgress() {
    // Assigned both ways: an open batch marks the save as due, and a direct save clears the mark.
    // True therefore means written or postponed, not surely on disk.
    _saveIsDue = _openSaveBatches > 0;
    if (_saveIsDue) return true;
    try {
        _gameProgress->SaveValue();
        return true;
    } catch (const IoError& error) {
        Log::Error("Cannot save the progress: {}", error.what());
        return false;
    }
}

// Ignores the key and grants every claim after a short delay, so the callback comes later and not
// inside this call.
void AGameContext::ClaimReward(const std::string&, ClaimCallback onStateChanged) {
    AfterRealSeconds(kDefaultClaimSeconds, [onStateChanged] { onStateChanged(ClaimResult::Claimed); });
}

}  // namespace Varkel
