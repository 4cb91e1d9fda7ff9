#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace Varkel {
class AGameContext;
class ItemGroupData;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// The bar that fills with each won level and, when full, brings a gift. It registers with the scene's context.
class GiftProgress : public Behaviour {
    VARKEL_TYPE(GiftProgress, Behaviour);

    /// Walks the bar level by level. A full bar is reported once, as 1, and then starts again.
    class ProgressEnumerator {
    public:
        static constexpr int MaxIteration = 500;

        ProgressEnumerator(int startLevelIndex, int currentLevelIndex, float progress, float progressStep);

        bool MoveNext();
        float Current() const { return _current; }
        void Reset();

    private:
        int _startLevelIndex;
        int _currentLevelIndex;
        float _progress;
        float _progressStep;
        float _tempProgress = 0;
        float _current = 0;
        int _iteration = 0;
    };

    /// An `ItemSelectorWithRemoteOrder`, whose ordered selector names the next gift.
    Ref<ItemGroupData> giftItemGroup;
    /// The number of the first level that counts.
    int defaultStartLevel = 4;
    std::string remote_start_level = "gift_skin_offer_start_level";
    /// Won levels for each gift.
    int defaultGiftFrequency = 4;
    std::string remote_skin_frequency = "gift_skin_frequency";
    std::string save_gift_last_saved_level_index = "gift_last_saved_level_index";
    std::string save_gift_last_progress = "gift_last_progress";

    int StartLevelIndex() const { return _startLevelIndex; }
    /// As last saved, 0 to 1.
    float Progress() const { return _progress; }
    /// The bar after winning that level; 0 for one that is not after the level last saved.
    float GetGiftProgress(int levelIndex) const;
    bool DoesLevelGivesGift(int levelIndex) const;
    void SaveValues(int lastLevelIndex, float progress);

    /// Starts from the saved progress.
    ProgressEnumerator NewEnumerator(int currentLevelIndex) const;
    /// Starts from the progress after that level.
    ProgressEnumerator GetEnumerator(int currentLevelIndex) const;

private:
    void OnCreate() override;

    Ref<AGameContext> _context;
    int _startLevelIndex = 0;
    float _progressionStep = 0;
    int _lastSavedLevelIndex = 0;
    float _progress = 0;
};

}  // namespace Varkel::Kolvark
