/*
 * Runs a level from its opening to its win or loss. Start records progress and hooks up the
 * events, and a frame later LateStart binds the hand and camera and tells those who wait on
 * onStart. From then on a fixed routine feeds the player's input to the hand, once the start menu
 * has been passed. The enemy team's death or the hand's own leads to one closing sequence, guarded
 * by a flag so that the first outcome stands. A tracker shared between levels decides which start
 * and end events are sent.
 */
#include "control/game_component.h"

#include "characters/character/character_data.h"
#include "control/context/kolvark_game_context.h"
#include "control/controls.h"
#include "control/services/bgm.h"
#include "control/services/mobile_analytics_helper.h"
#include "flow/items/item_set.h"
#include "flow/menus/level_start_menu.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "hand/hand_character.h"
#include "hand/status/hand_status_module.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "hand/weapons/weapon_manager.h"
#include "meta/quests/quest_progress.h"
#include "minigame/mini_game_manager.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {
namespace {

// Changing this key would cut players off from the value already saved under it.
constexpr const char* kMaxReachedLevelKey = "gcMxRchdLvl";

/// Seconds from a win to the hand's cheer, and to the flow taking over.
constexpr float kCheerDelay = 0.35f;
// Longer than kCheerDelay, so that the cheer begins before the flow moves on.
constexpr float kWinMenuDelay = 0.7f;

}  // namespace

VARKEL_COMPONENT(GameComponent, connections, rewardModule, runAwayRemoteSpeedModule, controlsRes, enemyTeam,
                 event_bonusLevelStarted, event_bonusLevelEnded, levelType);

GameComponent::Data* GameComponent::GetForPlayer(const LevelPlayer& player) {
    return player.TryGetExtra<Data>(kKey);
}

GameComponent::Data* GameComponent::Current(const MenuManager& flow) {
    return flow.CurrentPlayer() ? GetForPlayer(*flow.CurrentPlayer()) : nullptr;
}

void GameComponent::Data::Start(const InitArgs&) {
    BaseLevelPlayer& player = Player();
    UpdateCurrentLevel();
    _telemetryModule.TrackLevel(player, false);
    player.OnLevelFinish.Renew(this, &Data::LevelFinished);
    player.SetExtra(kKey, Value(*this));
    _controls = Instantiate(*controlsRes, &player.GetTransform());
    // Hand() and GetCamera() stay null until this has run, so nothing in Start may use them.
    OnNextFrame([this] { LateStart(); });
    CharacterData::GetForPlayer(player).OnTeamDie.Add(this, &Data::OnTeamDie);
    LevelStartMenu::OpenMenu(player, KolvarkGameContext::kLevelStartMenu, [this] { OnTapToPlay(); });
    LevelStartMenu::OpenMenu(player, KolvarkGameContext::kLevelStartMenu, [this] { StartMusic(); });
    rewardModule.Init(LevelIndex().value_or(0));
}

void GameComponent::Data::End() {
    // The time scale is global, so a slow-down left by this level would carry on into the next.
    Time::SetScale(1);
}

void GameComponent::Data::UpdateCurrentLevel() {
    if (!Context()) return;
    AGameProgress& progress = Context()->GameProgressValue();
    _maxReachedLevel = progress.GetInt(kMaxReachedLevelKey);
    // An empty index compares as less than any number, so a level without one also returns here
    // and the dereference below is sound. With 7 saved, opening 5 changes nothing and opening 9
    // saves 9, whether or not the level is then won.
    if (LevelIndex() <= _maxReachedLevel) return;
    _maxReachedLevel = *LevelIndex();
    progress.SetInt(kMaxReachedLevelKey, _maxReachedLevel);
    Context()->SaveProgress();
}

void GameComponent::Data::OnTapToPlay() {
    _startMenuPassed = true;
    if (Flow()) LevelFinishEventTracker::Shared().SendStartEvent(*this, CurrentLevelId(), _telemetryModule);
}

void GameComponent::Data::StartMusic() const {
    BGM* music = Context() ? Context()->BackgroundMusicManager() : nullptr;
    // Music still playing from an earlier level carries on without a restart.
    if (music && !music->Playing()) music->StartMusic(Player());
}

void GameComponent::Data::LateStart() {
    // Comes first, since the camera's target and the remote speeds below both need _character.
    BindHand();
    _camera = Fire(kCamera).AsObject<HandFollowCameraComponent::Data>();
    _camera->SetTarget(&_character->Body());
    _standartGameplay = true;
    _camera->GoToTargetImmediately();
    UpdateRemoteConfig();
    runAwayRemoteSpeedModule.Init(CurrentLevelId().Level());
    onStart(*this);
    QuestProgress::Report(Player(), {"level_started", 1});
}

void GameComponent::Data::BindHand() {
    _character = Ref(Fire(kHand).AsObject<Component>())->GetComponent<HandCharacter>();
    _character->pointModule.enable = levelType == LevelType::Standart;
    _character->StatusModule().SetActive(HandStatusEnabled());
    // The hand gets the highest level reached, not the one being played: replaying 3 after
    // reaching 9 still passes 9. UpdateCurrentLevel must have run by then.
    _character->SetCurrentLevel(_maxReachedLevel);
    _character->onDamaged.Add(this, &Data::OnHandDamaged);
    Player().GetFixedRoutineManager().DoRoutine([this] { SteerHand(); });
}

void GameComponent::Data::UpdateRemoteConfig() {
    HandCharacter::MoveModule& move = _character->moveModule;
    move.speed = Grindle::GetRemoteFloat("character_speed", move.speed);
    // The remote slow speed is absolute, but the module keeps it as a share of the full speed: 2
    // against 8 is stored as 0.25. With no remote value the share comes out as it was. A speed of
    // 0 leaves it alone, to avoid dividing by zero.
    const float slowSpeed = Grindle::GetRemoteFloat("character_slow_speed", move.speed * move.idleSpeedMultiplayer);
    if (move.speed != 0) move.idleSpeedMultiplayer = slowSpeed / move.speed;
    move.turnSpeed = Grindle::GetRemoteFloat("character_turn_speed", move.turnSpeed);
    move.carryingTurnSpeed = Grindle::GetRemoteFloat("character_carrying_turn_speed", move.carryingTurnSpeed);
}

void GameComponent::Data::NotifyOnStart(std::function<void(Data&)> action) {
    // A bound hand means that the caller is late, so the action runs at once instead of waiting
    // for an event that will not come again.
    if (_character) return action(*this);
    onStart.Add(std::move(action));
}

void GameComponent::Data::SteerHand() {
    if (!_standartGameplay || !_startMenuPassed) return;
    // Read before the press is noted, so the step of the first press still has forward at 0. From
    // the next step it stays 1, even when the finger is lifted.
    const float forward = _firstInputReceived ? 1 : 0;
    if (!_firstInputReceived && _controls->Pressed()) {
        _firstInputReceived = true;
        onPlayerStartMove();
    }
    _character->input = {Vector3(_controls->Input(), forward), _controls->Pressed()};
}

void GameComponent::Data::SetStandartGameplayEnabled(bool enabled) {
    // The input is cleared only on the change from on to off. Switching off twice leaves alone
    // whatever has been written to it in between.
    if (std::exchange(_standartGameplay, enabled) && !enabled && _character) _character->input.Reset();
}

void GameComponent::Data::OnTeamDie(int team) {
    if (team != enemyTeam) return;
    MiniGameManager& stations = MiniGameManager::GetForPlayer(Player());
    // With no station active the win is immediate. Otherwise it waits for the active station to
    // change, and further changes are harmless because WinGameDirect acts once.
    if (!stations.ActiveSetup()) return WinGameDirect();
    stations.onActiveSetupChanged.Renew(this, &Data::OnStationChanged);
}

void GameComponent::Data::OnHandDamaged(HandCharacter& hand) {
    if (!hand.IsALive()) LooseGame();
}

void GameComponent::Data::WinGameDirect() {
    // Set by a loss too, so a hand that dies after the win, or a team that dies after the loss,
    // changes nothing. It also keeps the reward from being added twice.
    if (std::exchange(_finishSequenceInitiated, true)) return;
    Player().SetScore(Player().Score() + rewardModule.Reward());
    // With no hand, or no one to take over the ending, the level closes right away.
    if (!_character || !handleEndSequence(*_character)) PlayCloseLevelSequence(true);
}

void GameComponent::Data::LooseGame() {
    if (!std::exchange(_finishSequenceInitiated, true)) PlayCloseLevelSequence(false);
}

void GameComponent::Data::PlayCloseLevelSequence(bool success) {
    if (Player().IsFinished()) return;
    SetStandartGameplayEnabled(false);
    // A lost level is not finished here; it stays open behind the fail menu.
    if (!success) return ShowFailMenu();
    Player().FinishGame(true, kWinMenuDelay);
    Player().GetFixedRoutineManager().DoAction([this] { _character->GameFinished(true); }, kCheerDelay);
}

void GameComponent::Data::ShowFailMenu() const {
    if (!Flow()) return;
    // A push is refused while another menu moves, and the fail menu is the only way out of a lost level.
    Flow()->NotifyWhenSettled([flow = Flow(), player = Ref(Player())] {
        // The wait may outlast the level, so the player is tested again when the flow has settled.
        if (player && !player->IsFinished()) flow->PushMenu(*Ref(flow->ExtraMenu(KolvarkGameContext::kFailMenu)));
    });
}

void GameComponent::Data::LevelFinished(BaseLevelPlayer& player, const BaseLevelPlayer::LevelFinishParams& params) {
    // A level left before its start menu was passed sent no start event, so it sends no end event
    // either. A flow comes from the context, so Context() needs no test below.
    if (!_startMenuPassed || !Flow()) return;
    LevelFinishEventTracker::Shared().SendEndEvent(*this, CurrentLevelId(), params.success, _telemetryModule);
    if (!params.success) return Context()->ShowInterstitial("");
    if (LevelIndex() && _character) MobileAnalyticsHelper::FireLevelUpEvent(*LevelIndex(), *_character, player);
}

bool GameComponent::Data::HandStatusEnabled() const {
    if (!LevelIndex()) return false;
    const KolvarkGameContext::HandStatusFeatures& features = Context()->handStatusFeatures;
    // With a startLevelIndex of 5, index 4 has no status and index 5 has it.
    return features.active && *LevelIndex() >= features.startLevelIndex;
}

bool GameComponent::Data::IsPersistentHealthEnabled() const {
    return _character->StatusModule().persistentHealthEnabled;
}

void GameComponent::Data::HealthCollected(float value) {
    // The hand must be bound by now. Health is added before the event, so listeners find it
    // already raised.
    _character->StatusModule().AddHealth(*_character, value);
    onHealthCollected();
}

void GameComponent::Data::FillCharacterHealth() {
    _character->StatusModule().FillHealth(*_character);
}

void GameComponent::Data::UpdateHandStatus() {
    _character->StatusModule().UpdateMaxValues(*_character);
}

bool GameComponent::Data::TryGetCharacterReleaseDamage(float& damage) const {
    // The damage is written in either case, so a caller that ignores the result still reads a
    // defined value.
    damage = _character ? _character->StatusModule().damageOnDrop.GetValue(_character->CurrentLevel()) : 0;
    return static_cast<bool>(_character);
}

void GameComponent::Data::EquipWeapon(BaseCarryWeapon& weapon) {
    weapon.Init(*_character);
}

void GameComponent::Data::ShowOffWeapon(ItemSet& set, int itemId) {
    WeaponManager* weapons = _character->weaponManagers.weaponManager.Get();
    // Sets are matched by name, so two separate objects with the same name count as one set.
    if (weapons && weapons->weaponSet && weapons->weaponSet->Name() == set.Name()) weapons->ShowWeapon(set, itemId);
}

Controls& GameComponent::Data::GetControls() const {
    return *_controls;
}

HandCharacter* GameComponent::Data::Hand() const {
    return _character.Get();
}

KolvarkGameContext* GameComponent::Data::Context() const {
    return KolvarkGameContext::Of(Player());
}

MenuManager* GameComponent::Data::Flow() const {
    return Context() ? Context()->GetMenuManager() : nullptr;
}

std::optional<int> GameComponent::Data::LevelIndex() const {
    return Context() ? Context()->LastOpenedLevelIndex() : std::nullopt;
}

LevelId GameComponent::Data::CurrentLevelId() const {
    // Without a flow this is a default LevelId, whose Level() LateStart still passes on.
    return Flow() ? Flow()->LastOpenedId() : LevelId();
}

bool GameComponent::Data::LevelFinishEventTracker::SendStartEvent(const Data& game, LevelId levelId,
                                                                  TelemetryModule& telemetry) {
    // A failed level stays in _playing, so retrying it sends no second start. A win clears it, and
    // playing the same level again then counts as new.
    if (std::exchange(_playing, levelId) == levelId) return false;
    telemetry.LevelStart(true);
    if (game.levelType == LevelType::Bonus) game.Context()->FireAnalyticsEvent(game.event_bonusLevelStarted);
    return true;
}

bool GameComponent::Data::LevelFinishEventTracker::SendEndEvent(const Data& game, LevelId levelId, bool success,
                                                                TelemetryModule& telemetry) {
    if (!success) {
        // Every failure is sent, and _playing is kept for the retry.
        telemetry.LevelFail(true);
        return true;
    }
    // A win counts only for the level last started, and the reset below makes a repeated call send
    // nothing.
    if (_playing != levelId) return false;
    _playing.reset();
    telemetry.LevelSuccess(true, {{"money", ToText(game.Context()->GameProgressValue().TotalScore())}});
    if (game.levelType == LevelType::Bonus) game.Context()->FireAnalyticsEvent(game.event_bonusLevelEnded);
    return true;
}

}  // namespace Varkel::Kolvark
