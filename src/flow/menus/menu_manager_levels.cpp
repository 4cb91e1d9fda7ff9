// How the flow controller opens, finishes and closes a level.

#include "flow/context/a_game_context.h"
#include "flow/levels/a_level_set.h"
#include "flow/levels/base_level.h"
#include "flow/menus/game_over_menu.h"
#include "flow/menus/menu_manager.h"
#include "flow/menus/pause_menu.h"
#include "flow/progress/a_game_progress.h"
#include "platform/base/log.h"

namespace Varkel {
namespace {

/// Real seconds for which a finished level stays in view.
constexpr float kLevelEndSeconds = 0.5f;
/// Frame ends between a level's destruction and the freeing of its memory, so that what it left behind can drain.
constexpr int kFramesBeforeCollection = 3;

}  // namespace

void MenuManager::OpenLevel(const Extras& args) {
    const ALevelSet& levels = Context().GetLevelData();
    _id = levels.ToNearestLevelId(_id);
    _currentLevelInfo.levelResource = levels[_id];
    _lastId = _id;
    _currentLevelInfo.levelResource.LoadAsync().OnCompleted([self = Ref(this), args](const AssetLoad& load) {
        if (self) self->LoadLevelCompleted(load, args);
    });
}

void MenuManager::LoadLevelCompleted(const AssetLoad& load, const Extras& args) {
    bool playing = false;
    Guard([&] {
        auto* level = load.Result<BaseLevel>();
        if (!level) throw InvalidOperationError("Cannot load level!");

        SceneObject& object = SceneObject::Create("player: " + level->Name());
        auto& player = dynamic_cast<BaseLevelPlayer&>(object.AddComponent(level->PlayerType()));
        _currentLevelInfo = {.player = player, .levelResource = _currentLevelInfo.levelResource};
        Guard([&] { onPlayerCreated(*this, player); });
        player.SetContext(&Context());
        player.OnGameStart.Add(this, &MenuManager::OnLevelStart);
        player.OnLoadFailed.Add(this, &MenuManager::OnLevelFailedToStart);
        player.OnLevelFinish.Add(this, &MenuManager::OnLevelFinished);
        playing = player.PlayLevel(*level, args);
    });
    if (!playing) Abandon(ActionType::Level);
}

void MenuManager::OnLevelStart(LevelPlayer& player) {
    _levelsPassedOver = 0;
    player.OnLoadFailed.Remove(this, &MenuManager::OnLevelFailedToStart);
    ConsumeQueue();
}

void MenuManager::OnLevelFailedToStart(LevelPlayer&) {
    Log::Error("Cannot load level!");
    Abandon(ActionType::Level);
}

void MenuManager::OnLevelFinished(BaseLevelPlayer& player, const BaseLevelPlayer::LevelFinishParams& params) {
    // The level is `_lastId`: a sequence that has just begun may have aimed `_id` at another.
    LevelEndResults results{Context().GameProgressValue().TryGetLevelResult(_lastId), player.SaveData()};
    if (params.success) {
        results.MergedResult = std::make_shared<LevelResult>();
        results.MergedResult->Merge(results.NewResult.get());
        results.MergedResult->Merge(results.OldResult.get());
        BankWin(results);
    }
    _currentLevelInfo.results = results;
    player.GetRoutineManager().DoAction(
        [this, finished = Ref(player)](bool completed) {
            if (completed) NotifyWhenAvailable([this, finished] { FinishLevel(finished); });
        },
        params.menuDelay);
}

void MenuManager::BankWin(const LevelEndResults& results) {
    AGameProgress& progress = Context().GameProgressValue();
    // Whatever the game's own reaction to the coins does, the win is saved.
    Guard([&] { progress.SetLevelResult(Context(), _lastId, results.MergedResult); });
    if (LevelId next = _lastId; Context().GetLevelData().TryIncreaseLevel(next)) progress.SetNextLevelToPlay(next);
    Context().SaveProgress();
}

void MenuManager::FinishLevel(const Ref<BaseLevelPlayer>& player) {
    if (!player || player != CurrentPlayer() || std::exchange(_currentLevelInfo.handled, true)) return;

    if (!player->SaveData()->completed) {
        _queue.push_back(Action::DelayAction(kLevelEndSeconds));
        LevelRestart();
    } else if (!CurrentGameOverMenu()) {
        RunNextLevel();
    } else {
        // A pause can slip in just before the end. Its menu is popped with the rest, so its freeze must go too.
        const Action unfreeze = Action::Custom([this](const Action&) {
            if (Time::Scale() == 0) Time::SetScale(1);
            ConsumeQueue();
        });
        TryRun({Action::DelayAction(kLevelEndSeconds), Action::PopAll(), unfreeze, Action::Open(ActionType::GameOver)});
    }
}

void MenuManager::CloseLevel() {
    BaseLevelPlayer* player = CurrentPlayer();
    if (!player) return ConsumeQueue();

    Guard([&] { player->DestroyLevel(); });
    player->GetSceneObject().DestroyImmediate();  // Even if a component threw as it ended.
    _currentLevelInfo.levelResource.ReleaseAsset();
    _currentLevelInfo = {.levelResource = _currentLevelInfo.levelResource};
    CollectAfter(kFramesBeforeCollection);
}

void MenuManager::CollectAfter(int frameEnds) {
    if (frameEnds > 0) {
        AtEndOfFrame([this, frameEnds] { CollectAfter(frameEnds - 1); });
        return;
    }
    const bool keepsMemory = Context().garbageCollectionMode == AGameContext::GarbageCollectionMode::Disabled;
    if (!keepsMemory || Engine::Settings().development) Engine::Current().RequestCollection();
    ConsumeQueue();
}

}  // namespace Varkel
