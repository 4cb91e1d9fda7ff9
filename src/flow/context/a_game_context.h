#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset_reference.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class AGameContext;
class AGameProgress;
class ALevelSet;
class AsyncOperationGroup;
class AudioMixerControl;
class GameProgressData;
class MenuManager;

/// A component on a boot object that wants the context as soon as it has been made.
class IGameContextExtension {
public:
    virtual ~IGameContextExtension() = default;
    virtual void Init(AGameContext& context) = 0;
};

/// Boots the game and stays for the whole run. It owns the saved progress, makes the flow controller and hands the
/// game over to it, and is where the rest of the game asks for rewards, interstitials and analytics.
class AGameContext : public Behaviour {
    VARKEL_TYPE(AGameContext, Behaviour);

    /// A claim may report `Impression` first, and then reports one of the others.
    enum class ClaimResult { Impression, Claimed, Failed, Canceled };
    using ClaimCallback = std::function<void(ClaimResult)>;
    using AnalyticsParameters = OrderedMap<std::string, std::string>;

    /// `Disabled` keeps the memory of closed levels, which helps when hunting a stale reference.
    enum class GarbageCollectionMode { Disabled, Enabled };

    /// Shows the boot's progress.
    class ILoadingHandler {
    public:
        virtual ~ILoadingHandler() = default;
        /// Called before the group starts. It lives as long as the context.
        virtual void HandleLoading(AsyncOperationGroup& operationGroup) = 0;
    };

    /// Makes several changes reach the file together or not at all: saves asked for while one of these lives become a
    /// single save when the outermost ends.
    class SaveBatch {
    public:
        explicit SaveBatch(AGameContext& context) : _context(context) { ++_context._openSaveBatches; }
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
        ~SaveBatch();

    private:
        AGameContext& _context;
    };

    int targetFps = 120;
    /// Makes every level count as unlocked.
    bool bypassLevelUnlocking = false;
    GarbageCollectionMode garbageCollectionMode = GarbageCollectionMode::Enabled;
    /// Templates that are made at boot, along with the flow controller.
    std::vector<AssetReference> instantiateOnAwake;
    /// The authored catalogue. Read it through `GetLevelData`.
    Ref<ALevelSet> levelData;
    /// Relative to the data folder.
    std::string saveFile = "Progress/data";
    /// The template with the flow controller.
    AssetReference menuManagerRes;
    Ref<AudioMixerControl> audioControl;
    Ref<ILoadingHandler> initialLoadingHandler;

    /// The catalogue in force.
    ALevelSet& GetLevelData() const;
    /// Puts another catalogue in place of the authored one; null brings that back.
    void SetModifiedLevelSet(ALevelSet* levelSet);

    /// Null until the boot has handed over.
    MenuManager* GetMenuManager() const;
    void SetMenuManager(MenuManager* menuManager);
    /// Calls `menuListener` now or, before the hand-over, right after it.
    void GetMenuManagerSafe(std::function<void(MenuManager&)> menuListener);

    /// The number that players see for the level opened last; nothing before the first or for one outside the order.
    std::optional<int> LastOpenedLevelNumber() const;

    /// The progress file; null before the context's creation.
    GameProgressData* GetGameProgress() const { return _gameProgress.get(); }
    /// A failed save of `file` is logged from then on.
    void SetGameProgress(std::shared_ptr<GameProgressData> file);
    AGameProgress& GameProgressValue() const;
    /// Hands the progress to the progress file, which writes it in the background. A failure is logged, leaves the old
    /// file whole and, where it shows at once, gives false; the game goes on.
    bool SaveProgress();

    /// True until the hand-over, and after it when a level that stood in the scene is played without the flow.
    bool TestMode() const { return _testMode; }
    void SetTestMode(bool testMode) { _testMode = testMode; }

    /// Asks for whatever earns a reward. This one just grants it after a moment.
    virtual void ClaimReward(const std::string& eventName, ClaimCallback onStateChanged);
    virtual void ShowInterstitial(const std::string& /*eventName*/) {}
    virtual void FireAnalyticsEvent(const std::string& /*eventName*/, const AnalyticsParameters& /*extraParams*/ = {}) {
    }

protected:
    /// Gives the context its progress file, unless it has one.
    virtual void EnsureGameProgress() = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    /// The system may end a paused game without a word, so the last save is finished first.
    void OnApplicationPause(bool paused) override;

private:
    void ExtensionLoaded(const AssetLoad& operation);
    void OnMenuLoaded();

    Ref<ALevelSet> _modifiedLevelSet;
    Ref<MenuManager> _menuManager;
    Event<MenuManager&> _menuListener;
    std::shared_ptr<GameProgressData> _gameProgress;
    std::shared_ptr<AsyncOperationGroup> _bootGroup;
    AssetLoad _menuManagerLoad;
    bool _testMode = true;
    int _openSaveBatches = 0;
    bool _saveIsDue = false;
};

}  // namespace Varkel
