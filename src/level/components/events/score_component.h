#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Counts into a table of scores that the whole level shares. Both inputs answer with the new score.
class ScoreComponent : public ComponentKind<ScoreComponent> {
    VARKEL_TYPE(ScoreComponent, ComponentDefinition);

public:
    enum Input { kAddOne, kAdd };

    static constexpr const char* kScoreDataKey = "vkl_scrdt";

    struct ScoreValue {
        float totalValue = 0;  ///< The most that can be scored.
        float value = 0;       ///< What has been scored.
    };

    class ScoreData {
    public:
        /// Zeros for a key never used.
        ScoreValue Get(const std::string& key) const;
        void Set(const std::string& key, ScoreValue score) { _scores[key] = score; }

        float ModifyTotal(const std::string& key, float amount) { return _scores[key].totalValue += amount; }
        float ModifyValue(const std::string& key, float amount) { return _scores[key].value += amount; }

    private:
        std::unordered_map<std::string, ScoreValue> _scores;
    };

    static ScoreData& GetOrCreateScoreData(LevelPlayer& player);

    /// Null until something in the level has made the table.
    static ScoreData* TryGetScoreData(const LevelPlayer& player);

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        std::string key = "Score";
        float maxPotentialValue = 1;  ///< This component's share of the key's total.

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
    };
};

}  // namespace Varkel
