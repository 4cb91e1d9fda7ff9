#pragma once

#include "fatalities/progress/fatality_level_data.h"
#include "flow/menus/base_menu.h"

namespace Varkel {
class AReusableItem;
class Image;
class Label;
class UIItem;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// A banner after each level: the next fatality's picture fills up, and is announced when it is full.
class FatalityProgression : public MenuExtension {
    VARKEL_TYPE(FatalityProgression, MenuExtension);

    /// Its states are shown, and hidden.
    Ref<UIItem> banner;
    Ref<AReusableItem> claimEffect;
    /// The index of the first level that the banner follows. The remote value counts from 1.
    int showAfterLevel = 0;
    std::string remote_showAfterLevel = "fatality_progression_start_level";
    Ref<Label> progressText;
    /// The picture that fills, its silhouette, and the line that rides on the fill.
    Ref<Image> fatalityImage, fatalityBlackImage, lineImage;
    float fatalityProgressFillSpeed = 0;

    void Prepare(BaseMenu& menu) override;

    void SetMenuEnabled(bool enabled);
    void UpdateImages(const FatalityLevelData::FatalityReferance& fData);
    void ClaimFatality(const FatalityLevelData::FatalityReferance& fData);
    /// Sets the fill to move by one level of the way between two unlocks.
    void ProgressFatality(int last, int next);

private:
    /// False when there is nothing to show.
    bool ProcessData();
    void AnimUpdate(float progress);
    void AnimEnd();

    Ref<FatalityLevelData> _data;
    RoutineManager::Routine _routine;
    int _nextLevelToPlay = 0;
    float _currentRate = 0;
    float _targetRate = 0;
    bool _isClaimed = false;
    bool _firstTime = true;
};

}  // namespace Varkel::Kolvark
