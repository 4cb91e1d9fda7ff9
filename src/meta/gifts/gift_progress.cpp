/*
 * Works out how full the gift bar is after a level: the saved progress plus a step for each level
 * since the last saved one. `OnCreate` has to run first, as it sets the step, the start level and
 * the saved state that the queries read. The queries change nothing; `SaveValues` moves the point
 * they start from.
 */
#include "meta/gifts/gift_progress.h"

#include "control/context/kolvark_game_context.h"
#include "control/level_period.h"
#include "flow/items/item_group_data.h"
#include "flow/progress/a_game_progress.h"
#include "meta/store.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {
namespace {

/// Steps that should add up to 1 may fall just short of it.
constexpr float kNearlyFull = 0.99f;

}  // namespace

VARKEL_FIELDS(GiftProgress, giftItemGroup, defaultStartLevel, remote_start_level, defaultGiftFrequency,
              remote_skin_frequency, save_gift_last_saved_level_index, save_gift_last_progress);

// A saved bar that is full has already been reported, so the walk starts from 0: with a step of
// 0.25 the next level gives 0.25, not 1 again.
GiftProgress::ProgressEnumerator::ProgressEnumerator(int startLevelIndex, int currentLevelIndex, float progress,
                                                     float progressStep)
    : _startLevelIndex(startLevelIndex),
      _currentLevelIndex(currentLevelIndex),
      _progress(Approximately(progress, 1) ? 0 : progress),
      _progressStep(progressStep) {
    Reset();
}

bool GiftProgress::ProgressEnumerator::MoveNext() {
    if (_iteration >= MaxIteration) return false;
    // A level before the start uses up an iteration but leaves the bar as it is.
    if (_currentLevelIndex + _iteration++ < _startLevelIndex) return true;
    // From 0.5 with a step of 0.25, successive calls give 0.75, 1 and 0.25.
    _current = std::min(_tempProgress + _progressStep, 1.f);
    _tempProgress = _current < 1 ? _current : 0;
    return true;
}

void GiftProgress::ProgressEnumerator::Reset() {
    _tempProgress = _progress;
    _current = 0;
    _iteration = 0;
}

void GiftProgress::OnCreate() {
    const Ref context = Scene::FindFirst<KolvarkGameContext>();
    context->giftProgress = this;
    _context = *context;

    _startLevelIndex = GetRemoteLevelIndex(remote_start_level, defaultStartLevel - 1);
    const int frequency = Grindle::GetRemoteInt(remote_skin_frequency, defaultGiftFrequency);
    // A frequency of 4 gives steps of 0.25. With 0 the step is infinite and `MoveNext` cuts it to
    // 1, so each level that counts fills the bar.
    _progressionStep = frequency == 0 ? kInfinity : 1 / static_cast<float>(frequency);
    const AGameProgress& saved = context->GameProgressValue();
    // Before the first save, the level ahead of the start stands as the last saved one, so winning
    // the start level makes exactly one step.
    _lastSavedLevelIndex = saved.GetInt(save_gift_last_saved_level_index, _startLevelIndex - 1);
    _progress = saved.GetFloat(save_gift_last_progress);
}

float GiftProgress::GetGiftProgress(int levelIndex) const {
    ProgressEnumerator walk = NewEnumerator(levelIndex);
    for (int level = _lastSavedLevelIndex; level < levelIndex && walk.MoveNext();) ++level;
    // Rounds up to exactly 1, which `DoesLevelGivesGift` relies on for its comparison.
    return walk.Current() > kNearlyFull ? 1 : walk.Current();
}

bool GiftProgress::DoesLevelGivesGift(int levelIndex) const {
    return giftItemGroup->NewRandomSelector(*_context).AvailableCount() > 0 && GetGiftProgress(levelIndex) == 1;
}

void GiftProgress::SaveValues(int lastLevelIndex, float progress) {
    // The fields change together with the saved values, so the next query already starts from
    // here.
    _lastSavedLevelIndex = lastLevelIndex;
    _progress = progress;
    _context->GameProgressValue().SetInt(save_gift_last_saved_level_index, lastLevelIndex);
    StoreFloat(*_context, save_gift_last_progress, progress);
}

GiftProgress::ProgressEnumerator GiftProgress::NewEnumerator(int currentLevelIndex) const {
    return {_startLevelIndex, currentLevelIndex, _progress, _progressionStep};
}

GiftProgress::ProgressEnumerator GiftProgress::GetEnumerator(int currentLevelIndex) const {
    return {_startLevelIndex, currentLevelIndex, GetGiftProgress(currentLevelIndex), _progressionStep};
}

}  // namespace Varkel::Kolvark
