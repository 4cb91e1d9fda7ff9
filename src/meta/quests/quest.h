#pragma once

#include <string>

#include "meta/quests/quest_info.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class AGameContext;
class BaseLevelPlayer;
}  // namespace Varkel

namespace Varkel::Kolvark {

class KolvarkGameContext;

/// Something to do a number of times.
class AbstractQuest : public Behaviour {
    VARKEL_TYPE(AbstractQuest, Behaviour);

    /// Names the quest in the documents and in the saved progress.
    virtual const std::string& QuestId() const = 0;
    virtual void SetQuestId(std::string id) = 0;
    virtual const std::string& QuestDescription() const = 0;
    virtual void SetQuestDescription(std::string description) = 0;
    /// The target.
    virtual float TotalCount() const = 0;
    virtual void SetTotalCount(float count) = 0;
    virtual float CurrentCount() const = 0;
    virtual void SetCurrentCount(float count) = 0;
    virtual bool IsCompleted() const = 0;

    virtual void Init(AGameContext& context) = 0;
    virtual void UpdateQuestProgress(const QuestInfo& info) = 0;
    virtual void ResetProgress() = 0;
    /// False when the player's possessions rule it out.
    virtual bool CanQuestBeCompleted() const = 0;
};

/// A quest with a random target, whose state lives in the saved progress. It is completed by reaching the target, and
/// then collected by a tap.
class Quest : public AbstractQuest {
    VARKEL_TYPE(Quest, AbstractQuest);

    enum class Difficulty { Easy, Medium, Hard };

    static constexpr const char* event_questCompleted = "quest_completed";
    static constexpr const char* event_doneButtonClicked = "quest_completed_done_tapped";

    Difficulty difficulty = Difficulty::Easy;
    /// The target is a whole number between these, both included.
    float minRange = 1;
    float maxRange = 1;

    const std::string& QuestId() const override { return _id; }
    void SetQuestId(std::string id) override { _id = std::move(id); }
    const std::string& QuestDescription() const override { return _description; }
    void SetQuestDescription(std::string description) override { _description = std::move(description); }
    float TotalCount() const override { return _totalCount; }
    void SetTotalCount(float count) override { _totalCount = count; }
    float CurrentCount() const override { return _currentCount; }
    /// A completed quest can only be set back to 0.
    void SetCurrentCount(float count) override;
    bool IsCompleted() const override { return _currentCount >= _totalCount; }
    bool IsCollected() const { return _isCollected; }
    void SetIsCollected(bool collected);

    /// How many refreshes led to this quest in its slot: those paid with coins, and all.
    int RefreshCountWithMoney() const { return _refreshCount; }
    void SetRefreshCountWithMoney(int count);
    int TotalRefreshCount() const;
    void SetTotalRefreshCount(int count);
    /// The saved target; 0 for none.
    int SaveTotalCount() const;
    void SetSaveTotalCount(int count);

    KolvarkGameContext& Context() const;
    /// Null between levels.
    BaseLevelPlayer* Player() const;

    /// Loads the saved state, and draws a target unless one is saved.
    void Init(AGameContext& context) override;
    void UpdateQuestProgress(const QuestInfo&) override {}
    /// Also forgets the saved target.
    void ResetProgress() override;
    bool CanQuestBeCompleted() const override { return true; }
    /// Makes it uncollected without telling analytics.
    void HardReset();
    void CompleteDirect();

protected:
    void Advance(float amount) { SetCurrentCount(_currentCount + amount); }

private:
    void StoreCollected(bool collected);

    std::string _id;
    std::string _description;
    float _totalCount = 0;
    float _currentCount = 0;
    bool _isCollected = false;
    int _refreshCount = 0;
    Ref<KolvarkGameContext> _context;
};

}  // namespace Varkel::Kolvark
