/*
 * Looks up the last opened level among the challenges and, if it is one, gives each threshold's
 * item the state that the stored best count earns.
 */
#include "flow/challenges/challenge_score_extension.h"

#include "flow/challenges/challenge_data.h"
#include "flow/context/a_game_context.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "platform/base/text.h"

namespace Varkel {

VARKEL_FIELDS(ChallengeScoreExtension, data, uiCollection, scoreFormat, scoreTexts);

void ChallengeScoreExtension::Prepare(BaseMenu& menu) {
    const ChallengeData::Level* challenge = data->TryGetLevel(menu.Flow().LastOpenedId());
    GetSceneObject().SetActive(challenge != nullptr);
    if (!challenge) return;

    const int best = menu.Flow().Context().GameProgressValue().BestChallenge(challenge->level);
    uiCollection.SetCount(static_cast<int>(challenge->scores.size()));
    // The collection was just sized to the scores, so index i means the same threshold in both.
    for (int i = 0; i < uiCollection.Count(); ++i) uiCollection[i].SetState(challenge->scores[i].StateAt(best));
    scoreTexts.SetText(Format(scoreFormat, best));
}

}  // namespace Varkel
