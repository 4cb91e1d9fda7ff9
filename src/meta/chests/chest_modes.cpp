/*
 * Decides where the chest room's best prize turns up. One handler draws the winning turn in
 * advance; the other deals prizes to the closed chests after the first round and fades them in and
 * out. Both read their remote tuning on the first Init only.
 */
#include "meta/chests/chest_modes.h"

#include <algorithm>

#include "meta/chests/chest_menu.h"
#include "platform/math/random_generator.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(PrizeProbabilityModeHandler, probabilities, remote_probabilities);
VARKEL_FIELDS(ChestContentDisplayModeHandler, itemShowDuration, remote_itemShowDuration, fadeDuration);

void PrizeProbabilityModeHandler::Init(bool firstTime) {
    if (!firstTime || !ChestMenu::TryUpdateFloatArrayFromRemote(probabilities, remote_probabilities)) return;
    for (float& percent : probabilities) percent *= 0.01f;
}

// With 3 keys, 9 chests and chances 0.2 and 0.5, a hit in round 0 gives turn 0, 1 or 2, a hit in
// round 1 gives 3, 4 or 5, and two misses leave 6, 7 or 8.
int PrizeProbabilityModeHandler::SelectBestPrizeIndex(int keysPerRound, int chestCount) const {
    const int rounds = std::min(chestCount / keysPerRound, static_cast<int>(probabilities.size()));
    for (int round = 0; round < rounds; ++round) {
        if (probabilities[round] >= Random().Range(0.f, 1.f))
            return Random().Range(keysPerRound * round, keysPerRound * (round + 1));
    }
    return Random().Range(chestCount - keysPerRound, chestCount);
}

void ChestContentDisplayModeHandler::Init(bool firstTime) {
    if (firstTime && !remote_itemShowDuration.empty())
        itemShowDuration = Grindle::GetRemoteFloat(remote_itemShowDuration, itemShowDuration);
    _visibilityRoutine.Stop();
}

void ChestContentDisplayModeHandler::UpdatePrizes(ChestMenu& menu, int openedChestCount) {
    if (openedChestCount != menu.availableKeyCount) return;
    const int best = Random().Range(0, menu.chestCount - openedChestCount);
    for (int position = 0; Chest * chest : menu.ClosedChests())
        chest->SetPrizeData(position++ == best ? menu.BestPrize() : menu.GetRandomPrize());

    const auto show = [this, &menu](float progress) {
        // With 2 seconds shown and a fade of 0.25, progress 0.05 is 0.1 seconds from the start and
        // gives alpha 0.4; from 0.125 to 0.875 the prizes are fully visible.
        const float secondsToNearerEnd = itemShowDuration * std::min(progress, 1 - progress);
        const float alpha = fadeDuration > 0 ? Clamp01(secondsToNearerEnd / fadeDuration) : progress < 1;
        // The closed chests are looked up at each step, so one opened during the glimpse is no
        // longer faded.
        for (Chest* chest : menu.ClosedChests()) chest->SetPrizeAlpha(alpha);
    };
    _visibilityRoutine.Stop();
    _visibilityRoutine = menu.GetActionManager().DoRoutine(show, itemShowDuration);
}

}  // namespace Varkel::Kolvark
