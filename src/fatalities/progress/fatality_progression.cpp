/*
 * Moves the picture of the next fatality on by one level's share. Prepare finds the table and the
 * level to be played next, ProcessData turns them into a start and an end rate, and a timed
 * routine takes the picture, the line and the text from one to the other. Reaching an unlock only
 * sets a flag during preparation; AnimEnd reads it to play the effect and change the text.
 */
#include "fatalities/progress/fatality_progression.h"

#include "control/context/kolvark_level_set.h"
#include "control/level_period.h"
#include "core/effects/a_reusable_item.h"
#include "flow/context/a_game_context.h"
#include "flow/levels/base_level_player.h"
#include "flow/menus/menu_manager.h"
#include "flow/widgets/ui_item.h"
#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/services/grindle.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(FatalityProgression, banner, claimEffect, showAfterLevel, remote_showAfterLevel, progressText,
              fatalityImage, fatalityBlackImage, lineImage, fatalityProgressFillSpeed);

namespace {

constexpr float kFillSeconds = 0.3f;
/// Where the way to the first unlock begins.
constexpr int kFirstProgressLevel = 1;

}  // namespace

void FatalityProgression::Prepare(BaseMenu& menu) {
    // The field is both handed in and overwritten, so this happens on the first call only.
    if (std::exchange(_firstTime, false)) {
        showAfterLevel = GetRemoteLevelIndex(remote_showAfterLevel, showAfterLevel);
    }
    MenuManager& flow = menu.Flow();
    // A level set of another game has no table of fatalities, and nothing to show.
    const auto* levels = dynamic_cast<KolvarkLevelSet*>(&flow.Context().GetLevelData());
    _data = levels ? levels->fatalityLevelData : nullptr;

    int lastOpened = 0;
    if (!_data || !flow.TryGetLastOpenedLinearIndex(lastOpened)) return SetMenuEnabled(false);
    _nextLevelToPlay = lastOpened + 1;

    // The flag is cleared ahead of ProcessData, which may set it again. The old routine is stopped
    // because it writes to the same widgets as the new one.
    _isClaimed = false;
    _routine.Stop();
    _routine = Ref(flow.CurrentPlayer())
                   ->GetRoutineManager()
                   .DoAction([this] { AnimEnd(); }, kFillSeconds, [this](float progress) { AnimUpdate(progress); });
    SetMenuEnabled(ProcessData());
}

bool FatalityProgression::ProcessData() {
    const FatalityLevelData::FatalityLevelProgress& unlocks = _data->fatalityLevelProgress;
    // Both lookups start from the level before, so that an unlock at `_nextLevelToPlay` itself
    // still counts as the next one.
    const auto* last = unlocks.GetLastProgressLevel(_nextLevelToPlay - 1);
    const auto* next = unlocks.GetNextProgressLevel(_nextLevelToPlay - 1);
    // With `showAfterLevel` at 3 the banner first appears when level 4 is next. Past the last
    // unlock there is no next one, and it stays hidden.
    if (_nextLevelToPlay <= showAfterLevel || !next) return false;

    UpdateImages(next->data);
    // Ahead of the first unlock `last` is that same unlock, or null in a chain of one. Either way
    // the fill is measured from `kFirstProgressLevel`.
    ProgressFatality(last && last != next ? last->levelIndex : kFirstProgressLevel, next->levelIndex);
    if (_nextLevelToPlay == next->levelIndex) ClaimFatality(next->data);
    return true;
}

void FatalityProgression::ProgressFatality(int last, int next) {
    // Between unlocks at 4 and 9, with level 7 next, the fill goes from 2/5 to 3/5; with level 9
    // next, from 4/5 to full. When both ends are the same level it goes from empty to full at
    // once.
    const auto levels = static_cast<float>(next - last);
    _currentRate = levels != 0 ? static_cast<float>(_nextLevelToPlay - 1 - last) / levels : 0;
    _targetRate = levels != 0 ? static_cast<float>(_nextLevelToPlay - last) / levels : 1;
}

void FatalityProgression::SetMenuEnabled(bool enabled) {
    banner->SetState(enabled ? 0 : 1);
    GetSceneObject().SetActive(enabled);
}

void FatalityProgression::UpdateImages(const FatalityLevelData::FatalityReferance& fData) {
    const Ref<Sprite>& icon = _data->fatalities.at(fData.fatalityId).icon;
    if (icon) fatalityImage->sprite = fatalityBlackImage->sprite = icon;
}

void FatalityProgression::ClaimFatality(const FatalityLevelData::FatalityReferance& fData) {
    _isClaimed = true;
    Log::Info("{} claimed", _data->fatalities.at(fData.fatalityId).fatalityName);
}

void FatalityProgression::AnimUpdate(float progress) {
    const float rate = LerpUnclamped(_currentRate, _targetRate, progress);
    // Equal anchors pin the line to one height, the edge of the fill. A rate of 0.6 puts it at 60
    // percent of its parent, and the text reads "%60".
    RectTransform::Of(*lineImage).SetAnchors({0.5f, rate}, {0.5f, rate});
    fatalityImage->fillAmount = rate;
    progressText->text = fmt::format("%{}", RoundToInt(rate * 100));
}

void FatalityProgression::AnimEnd() {
    if (!_isClaimed) return;
    claimEffect->Play();
    progressText->text = "Unlocked";
}

}  // namespace Varkel::Kolvark
